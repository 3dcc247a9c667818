#!/usr/bin/env bash
# The benchmarks, all of them: installs what is missing, builds, then measures start-up and peak
# memory against the floor (run_startup.sh), the cost of a press (press_benchmark) and of
# decoding the pictures (picture_benchmark), on the offscreen platform and under Xvfb.
#   bash bench/run.sh [runs]      (runs of each start-up side; default 25)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
bench/run_startup.sh "${1:-25}"

# The press and picture benchmarks make a QApplication of their own, without the programs'
# start-up: a runtime folder of their own keeps them from making /tmp/runtime-$USER, and under Xvfb
# a bus address that leads nowhere keeps the press benchmark from autolaunching a bus.
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"
export DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent"
# Medians of 20 repetitions for single presses; the flatness after many presses is fitted once.
presses() {
  "$@" --benchmark_filter='PressShow|PressCheck' --benchmark_min_time=0.05 --benchmark_repetitions=20 \
      --benchmark_report_aggregates_only=true
  "$@" --benchmark_filter='PressesStayFlat'
}
echo; echo "cost of a press, offscreen"
presses env QT_QPA_PLATFORM=offscreen build/bench/press_benchmark
echo; echo "cost of a press, Xvfb"
presses xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb build/bench/press_benchmark
echo; echo "decoding the twenty pictures as the window opens"
build/bench/picture_benchmark
