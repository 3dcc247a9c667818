#!/usr/bin/env bash
# Start-up to the first painted frame and peak resident memory of every registered program
# against the floor (a bare Qt window with the same 38 widgets), on the offscreen platform and
# under Xvfb. The two sides run alternately, one run each in turn, the order swapped every round;
# the medians and their ratios are printed.
#   bench/run_startup.sh [runs]      (default 25 runs of each side; the programs must be built)
# Environment: BUILD_DIR (default build), PROGRAMS (default: all that the build lists in
# editions/programs.txt).
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-25}"
build="${BUILD_DIR:-build}"
programs="${PROGRAMS:-$(tr '\n' ' ' < "$build/editions/programs.txt")}"
floor="$build/bench/startup_floor"
form1="$build/bench/startup_form1"

# The floor is a bare Qt window without the programs' start-up: in a session with no bus address
# or runtime folder it would autolaunch a bus and make /tmp/runtime-$USER, and so start slower than
# it should. A bus address that leads nowhere and a runtime folder of its own give both sides the
# same quiet start.
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"
export DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent"

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# seconds <command...>: the wall time of one run, measured by hyperfine.
seconds() {
  local csv
  csv="$(mktemp)"
  hyperfine -N --runs 1 --style none --export-csv "$csv" -- "$*" >/dev/null 2>&1
  awk -F, 'NR == 2 { print $4 }' "$csv"
  rm -f "$csv"
}

# kibibytes <command...>: the peak resident set of one run, measured by /usr/bin/time.
kibibytes() {
  /usr/bin/time -v "$@" 2>&1 >/dev/null | awk -F: '/Maximum resident set size/ { gsub(/ /, "", $2); print $2 }'
}

measure() {  # measure <platform label> <program>
  local label="$1" program="$2" work
  work="$(mktemp -d)"
  "$floor" >/dev/null 2>&1; "$form1" "$program" >/dev/null 2>&1   # warm the file cache
  for ((round = 0; round < runs; ++round)); do
    if ((round % 2 == 0)); then
      seconds "$floor" >>"$work/floor.t";  seconds "$form1" "$program" >>"$work/form1.t"
      kibibytes "$floor" >>"$work/floor.m"; kibibytes "$form1" "$program" >>"$work/form1.m"
    else
      seconds "$form1" "$program" >>"$work/form1.t";  seconds "$floor" >>"$work/floor.t"
      kibibytes "$form1" "$program" >>"$work/form1.m"; kibibytes "$floor" >>"$work/floor.m"
    fi
  done
  local ft tt fm tm
  ft="$(median <"$work/floor.t")"; tt="$(median <"$work/form1.t")"
  fm="$(median <"$work/floor.m")"; tm="$(median <"$work/form1.m")"
  awk -v l="$label" -v p="$program" -v n="$runs" -v ft="$ft" -v tt="$tt" -v fm="$fm" -v tm="$tm" 'BEGIN {
    printf "%-9s %-7s %4d  %7.1f %7.1f  %5.2fx   %6.1f %6.1f  %+5.1f\n",
           l, p, n, ft * 1000, tt * 1000, tt / ft, fm / 1024, tm / 1024, (tm - fm) / 1024 }'
  rm -rf "$work"
}

report() {  # report <platform label>
  for program in $programs; do measure "$1" "$program"; done
}

if [ "${1:-}" = "--under-xvfb" ]; then  # the second half, run inside xvfb-run
  runs="$2"
  report xvfb
  exit 0
fi

for tool in hyperfine /usr/bin/time xvfb-run; do
  command -v "$tool" >/dev/null || { echo "missing $tool: run scripts/install-deps.sh" >&2; exit 1; }
done
[ -x "$floor" ] && [ -x "$form1" ] || { echo "build first: scripts/build.sh" >&2; exit 1; }

echo "start-up to first painted frame (ms, medians) and peak RSS (MiB, medians)"
echo "platform  program runs    floor   form1  ratio    floor  form1  extra"
QT_QPA_PLATFORM=offscreen report offscreen
unset QT_QPA_PLATFORM
xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" --under-xvfb "$runs"
