#!/usr/bin/env bash
# Builds the project and runs the main job on the bundled example component.
set -eu
cd "$(dirname "$0")/.."
bash scripts/build.sh
build=${BUILD_DIR:-build}
if [ ! -x "$build/bracket" ]; then
  echo "built: $(ls "$build" | grep -E '^(test_|bracket|sketchview|olirender)' | tr '\n' ' ')"
  echo "the bracket program is not built yet: this will run 'bracket' in batch mode on examples/"
  exit 0
fi
