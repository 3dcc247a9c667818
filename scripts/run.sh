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
exec "build-run/programs/$program"
