#!/usr/bin/env bash
# Builds the project with its benchmarks and runs all tests through CTest (each benchmark runs
# once, briefly, as a test of its own).
set -eu
cd "$(dirname "$0")/.."
bash scripts/build.sh -DBRACKET_BENCH=ON
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure -j "${JOBS:-$(nproc)}"
