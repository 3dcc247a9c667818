#!/usr/bin/env bash
# Installs, from Debian's packages, what building and testing the programs needs.
#   install-deps.sh        everything the tests need (the Linux and the Windows build)
#   install-deps.sh run    only what building and opening the Linux programs needs
# Safe to run again: packages already present are skipped by apt.
set -euo pipefail

run_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libxcb1-dev        # Qt 6 Widgets and the X connection for the no-taskbar hint
  fonts-liberation                # a Cyrillic sans-serif close to MS Sans Serif
)

linux_packages=(
  libgif-dev                      # GIF writer of the task-picture renderer, GIF reader of its test
  qt6-svg-dev                     # the renderer's figures (charts, mazes, graphs) drawn from SVG
  libgtest-dev googletest         # unit and scenario tests; the sources also serve the Windows build
  fonts-dejavu-core fonts-hack    # the task pages' faces: text with its signs, and program text
  xvfb xauth x11-utils xdotool imagemagick dbus   # real windows under Xvfb: xwininfo, xprop, screenshots
  clang libclang-rt-14-dev        # libFuzzer and the sanitizer runtimes of the fuzz build
  python3 python3-xlib strace     # a run under strace that writes nothing; closing the window as a window manager does
  dbus-x11                        # dbus-launch, which libdbus autolaunches a bus with, as on students' desktops
  at-spi2-core python3-pyatspi    # reading the window through AT-SPI, as a screen reader does
  openbox                         # a window manager for the managed-window test
  libbenchmark-dev hyperfine time  # benchmarks: cost of a press, start-up time and peak memory
)

# The 32-bit Windows build and its tests under wine. wine32 is an i386 package: the first
# install adds that architecture and upgrades many amd64 packages to the matching versions.
windows_packages=(
  g++-mingw-w64-i686 binutils-mingw-w64-i686   # the i686 cross compiler, windres, strip
  wine wine32:i386 fonts-wine                  # running the .exe files; wine's own fonts
  python3-pefile                               # reading the .exe files' headers and resources
)

sudo_cmd=""
[ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"

wanted=("${run_packages[@]}")
[ "${1:-}" = run ] || wanted+=("${linux_packages[@]}" "${windows_packages[@]}")

missing=()
for p in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  if [ "${1:-}" != run ] && ! dpkg --print-foreign-architectures | grep -qx i386; then
    $sudo_cmd dpkg --add-architecture i386
  fi
  $sudo_cmd apt-get update -q >/dev/null
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -q --no-install-recommends "${missing[@]}" >/dev/null
fi
