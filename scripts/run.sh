#!/usr/bin/env bash
# Installs what is missing, builds, and opens one program: velmar (default), dostin or rekant.
set -euo pipefail
cd "$(dirname "$0")/.."
program="${1:-velmar}"
case "$program" in
  velmar|dostin|rekant) ;;
  *) echo "usage: $0 [velmar|dostin|rekant]" >&2; exit 2 ;;
esac
scripts/install-deps.sh run
# A build of the programs alone, apart from the test build: no test, tool or benchmark
# dependency is needed to open a program.
cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=Release -DPRACTICE_BUILD_TESTS=OFF \
  -DPRACTICE_BUILD_TOOLS=OFF -DPRACTICE_BUILD_BENCHMARKS=OFF >/dev/null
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
