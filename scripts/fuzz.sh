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
cmake --build build-fuzz --parallel --target task_number_fuzzer gif_decoder_fuzzer

export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
# fuzz <name> <longest input> <largest allocation, MiB> <seed folders...>
fuzz() {
  local fuzzer="$1" max_len="$2" malloc_limit="$3"
  shift 3
  local found="build-fuzz/corpus/$fuzzer"
  rm -rf "$found" && mkdir -p "$found"
  echo "fuzzing $fuzzer: $runs inputs, seed $seed"
  "build-fuzz/fuzz/${fuzzer}_fuzzer" -runs="$runs" -seed="$seed" -max_len="$max_len" -timeout=10 \
    -malloc_limit_mb="$malloc_limit" -artifact_prefix="build-fuzz/${fuzzer}-" -print_final_stats=1 \
    "$found" "$@" 2>&1 |
    grep -v '^#[0-9]*.*\(NEW\|REDUCE\|pulse\)' || { echo "fuzzing $fuzzer failed" >&2; exit 1; }
}
fuzz task_number 8192 2048 fuzz/corpus/task_number
# The GIF decoder: seeded with crafted small files and the committed task pictures, a quarter of
# the inputs (each is a whole picture, and a second one that giflib writes). No allocation may
# exceed the decoder's limit (16 Mi pixels for the screen and as many for the image) by much.
runs=$((runs / 4))
fuzz gif_decoder 32768 64 fuzz/corpus/gif_decoder editions/*/pictures
