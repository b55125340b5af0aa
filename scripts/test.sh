#!/usr/bin/env bash
# Builds the project and runs all tests through CTest.
set -eu
cd "$(dirname "$0")/.."
bash scripts/build.sh
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure -j "${JOBS:-$(nproc)}"
