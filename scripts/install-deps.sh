#!/usr/bin/env bash
# Installs, from Debian's packages, what building and testing the programs needs.
# Safe to run again: packages already present are skipped by apt.
set -euo pipefail

linux_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libxcb1-dev        # Qt 6 Widgets and the X connection for the no-taskbar hint
  libgif-dev                      # GIF writer of the task-picture renderer, GIF reader of its test
  qt6-svg-dev                     # the renderer's figures (charts, mazes, graphs) drawn from SVG
  libgtest-dev                    # unit and scenario tests
  fonts-liberation                # a Cyrillic sans-serif close to MS Sans Serif; the task pages' fonts
  fonts-dejavu-core               # the signs Liberation lacks (logical and, or) on the task pages
  xvfb xauth x11-utils xdotool imagemagick dbus   # real windows under Xvfb: xwininfo, xprop, screenshots
  openbox                         # a window manager for the managed-window test
  libbenchmark-dev hyperfine time  # benchmarks: cost of a press, start-up time and peak memory
)

missing=()
for p in "${linux_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
