#!/usr/bin/env bash
# Builds the project and runs the main job on the bundled example component: the environment
# folders (EXEC, TEMP, DATA, DRAM) are made under the build directory, the example's input and
# position files are copied into a work folder, and `bracket` rewrites the output list in batch
# mode. When the output-list renderer is built, the list is rendered to PDF beside it.
set -eu
cd "$(dirname "$0")/.."
bash scripts/build.sh
build=${BUILD_DIR:-build}
if [ ! -x "$build/bracket" ]; then
  echo "built: $(ls "$build" | grep -E '^(test_|bracket|sketchview|olirender)' | tr '\n' ' ')"
  echo "the bracket program is not built yet: this will run 'bracket' in batch mode on examples/"
  exit 0
fi

env_dir=$(cd "$build" && pwd)/example-env
work="$env_dir/work"
mkdir -p "$env_dir/exec" "$env_dir/temp" "$env_dir/data" "$env_dir/dram" "$work"
rm -f "$work"/K001*
cp examples/K001_01.INP examples/K001_01.TXT "$work/"

status=0
EXEC="$env_dir/exec" TEMP="$env_dir/temp" DATA="$env_dir/data" DRAM="$env_dir/dram" \
  "$build/bracket" "$work/K001" 0 1 12 -refresh || status=$?
# status 1: the list was rewritten; 0: nothing changed (the reason is on standard error)
if [ "$status" -ne 1 ]; then
  echo "bracket did not rewrite the output list (status $status)" >&2
  exit 1
fi
echo "output list: $work/K001_01.OLI"

if [ -x "$build/olirender" ]; then
  "$build/olirender" "$work/K001_01.OLI" "$work/K001_01.pdf"
  echo "rendered:    $work/K001_01.pdf"
fi
