#!/usr/bin/env bash
# Configures and builds the Linux programs and tests into build/ (warnings are errors).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPRACTICE_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build build --parallel
