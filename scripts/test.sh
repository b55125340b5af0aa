#!/usr/bin/env bash
# Builds the project with its benchmarks and runs all tests through CTest (each benchmark runs
# once, briefly, as a test of its own). With --sanitize it builds with clang under
# AddressSanitizer and UndefinedBehaviorSanitizer into build-sanitize/ (BUILD_DIR overrides),
# without the benchmarks, and runs the suite with leak and stack-use-after-return detection.
set -eu
cd "$(dirname "$0")/.."
if [ "${1:-}" = --sanitize ]; then
  export BUILD_DIR=${BUILD_DIR:-build-sanitize} CC=clang CXX=clang++
  san="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
  bash scripts/build.sh -DCMAKE_CXX_FLAGS="$san" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
  export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1
  export LSAN_OPTIONS=suppressions=$PWD/tests/leak_suppressions.txt:print_suppressions=0
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
else
  bash scripts/build.sh -DBRACKET_BENCH=ON
fi
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure -j "${JOBS:-$(nproc)}"
