#!/usr/bin/env bash
# Cross-compiles the 32-bit Windows programs and their tests into build-win32/ (warnings are
# errors). The tests run under wine: ctest --test-dir build-win32.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-win32 -G Ninja -DCMAKE_BUILD_TYPE=Release -DPRACTICE_WARNINGS_AS_ERRORS=ON \
  -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw-i686.cmake >/dev/null
cmake --build build-win32 --parallel
