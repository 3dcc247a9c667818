#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each for a bounded number of
# inputs from its committed seed corpus. FUZZ_RUNS (default 200000) and FUZZ_SEED (default 1)
# change the length and the seed of the run; new inputs go to build-fuzz/, never to the corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${FUZZ_RUNS:-200000}"
seed="${FUZZ_SEED:-1}"

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPRACTICE_WARNINGS_AS_ERRORS=ON -DPRACTICE_BUILD_FUZZERS=ON -DPRACTICE_BUILD_TESTS=OFF \
  -DPRACTICE_BUILD_TOOLS=OFF >/dev/null
cmake --build build-fuzz --parallel --target task_number_fuzzer

export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
for fuzzer in task_number; do
  found="build-fuzz/corpus/$fuzzer"
  rm -rf "$found" && mkdir -p "$found"
  echo "fuzzing $fuzzer: $runs inputs, seed $seed"
  "build-fuzz/fuzz/${fuzzer}_fuzzer" -runs="$runs" -seed="$seed" -max_len=8192 -timeout=10 \
    -artifact_prefix="build-fuzz/${fuzzer}-" -print_final_stats=1 "$found" "fuzz/corpus/$fuzzer" 2>&1 |
    grep -v '^#[0-9]*.*\(NEW\|REDUCE\|pulse\)' || { echo "fuzzing $fuzzer failed" >&2; exit 1; }
done
