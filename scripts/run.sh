#!/usr/bin/env bash
# Installs what is missing, builds, and opens one program of the editions' registry
# (editions/CMakeLists.txt): the one named, or the first registered.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -gt 1 ]; then echo "usage: $0 [program]" >&2; exit 2; fi
scripts/install-deps.sh run
# A build of the programs alone, apart from the test build: no test, tool or benchmark
# dependency is needed to open a program.
cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=Release -DPRACTICE_BUILD_TESTS=OFF \
  -DPRACTICE_BUILD_TOOLS=OFF -DPRACTICE_BUILD_BENCHMARKS=OFF >/dev/null
# The configured build lists the registered programs, one a line.
mapfile -t programs < build-run/editions/programs.txt
program="${1:-${programs[0]}}"
if ! printf '%s\n' "${programs[@]}" | grep -qxF -- "$program"; then
  echo "usage: $0 [program]; the programs: ${programs[*]}" >&2
  exit 2
fi
cmake --build build-run --target "$program"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  # No display, as over a plain ssh: the program says that it needs one and ends with status 1;
  # the build is done, so say where the program is.
  status=0
  "build-run/programs/$program" || status=$?
  echo "The program is built: $PWD/build-run/programs/$program" >&2
  exit "$status"
fi
exec "build-run/programs/$program"
