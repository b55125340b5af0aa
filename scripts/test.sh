#!/usr/bin/env bash
# Builds the project with its benchmarks and runs all tests through CTest (each benchmark runs
# once, briefly, as a test of its own; the tests of each program in a shuffled order). With --sanitize it builds with clang under
# AddressSanitizer and UndefinedBehaviorSanitizer into build-sanitize/ (BUILD_DIR overrides),
# without the benchmarks, and runs the suite with leak and stack-use-after-return detection.
set -eu
cd "$(dirname "$0")/.."
if [ "${1:-}" = --sanitize ]; then
  export BUILD_DIR=${BUILD_DIR:-build-sanitize} CC=clang CXX=clang++
  san="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
  # line tables are all that the sanitizers' reports need: full debug information would only
  # make the compiles and links slower; -O1 is what the sanitizers are made for, and compiles
  # faster than -O2
  bash scripts/build.sh -DCMAKE_CXX_FLAGS="$san" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG"
  export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1
  export LSAN_OPTIONS=suppressions=$PWD/tests/leak_suppressions.txt:print_suppressions=0
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
else
  bash scripts/build.sh -DBRACKET_BENCH=ON
fi
# In CI, and wherever Xvfb is installed (setup.sh installs it), the window tests must run: one
# that would skip itself for want of a display fails the run.
if [ "${CI:-}" = true ] || command -v Xvfb >/dev/null 2>&1; then
  export BRACKET_WINDOW_TESTS=required
fi
# Each test program runs its tests shuffled (--gtest_shuffle in its CTest entry), all of them from
# one seed a run, said here, so that a failure that depends on the order can be repeated:
# GTEST_RANDOM_SEED=<seed> bash scripts/test.sh runs the same orders again.
if [ -z "${GTEST_RANDOM_SEED:-}" ]; then
  GTEST_RANDOM_SEED=$(($(od -An -N4 -tu4 /dev/urandom) % 99999 + 1))
fi
export GTEST_RANDOM_SEED
echo "test.sh: the tests run shuffled with the seed $GTEST_RANDOM_SEED (GTEST_RANDOM_SEED=$GTEST_RANDOM_SEED repeats the order)"
# The suite runs with a temporary folder of its own (open to every user, as /tmp is: a test drops
# to another user), and a test that leaves anything in it fails the run.
tmp=$(mktemp -d)
chmod 1777 "$tmp"
status=0
# One slot more than there are cores: the window tests mostly wait for their windows.
TMPDIR=$tmp ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure -j "${JOBS:-$(($(nproc) + 1))}" || status=$?
left=$(find "$tmp" -mindepth 1 -maxdepth 1 -printf '%f\n' | sort)
if [ -n "$left" ]; then
  echo "The test suite left these in TMPDIR:"
  echo "$left"
  status=1
fi
rm -rf "$tmp"
exit $status
