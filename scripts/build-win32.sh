#!/usr/bin/env bash
# Cross-compiles the 32-bit Windows programs and their tests into build-win32/ (warnings are
# errors). The tests run under wine: ctest --test-dir build-win32 (inside an X server).
set -euo pipefail
cd "$(dirname "$0")/.."
toolchain=()
# The toolchain is read only when the build folder is first configured.
[ -f build-win32/CMakeCache.txt ] || toolchain=(-DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw-i686.cmake)
cmake -S . -B build-win32 -G Ninja -DCMAKE_BUILD_TYPE=Release -DPRACTICE_WARNINGS_AS_ERRORS=ON "${toolchain[@]}" >/dev/null
cmake --build build-win32 --parallel
