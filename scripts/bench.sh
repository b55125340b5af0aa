#!/usr/bin/env bash
# Builds the benchmarks into the build directory (BUILD_DIR overrides) and runs each once briefly,
# so that a benchmark that no longer builds or crashes fails.
set -eu
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
BUILD_DIR=$build bash scripts/build.sh -DBRACKET_BENCH=ON
for b in "$build"/bench/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" --benchmark_min_time=0.01
done
