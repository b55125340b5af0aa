#!/usr/bin/env bash
# Builds the project and runs the main job on the two bundled example components: the environment
# folders (EXEC, TEMP, DATA, DRAM) are made under the build directory, each example's input and
# position files are copied into a work folder, and `bracket` rewrites its output list in batch
# mode. When the output-list renderer is built, each list is rendered to PDF beside it.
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
mkdir -p "$work"
. scripts/example-env.sh
example_env "$build" "$env_dir"
# K001: the welded bracket on one side; K002: two-sided, the left bracket on a bolted end plate
for comp in K001 K002; do
  rm -f "$work/$comp"*
  cp "examples/${comp}_01.INP" "examples/${comp}_01.TXT" "$work/"

  status=0
  EXEC="$env_dir/exec" TEMP="$env_dir/temp" DATA="$env_dir/data" DRAM="$env_dir/dram" \
    "$build/bracket" "$work/$comp" 0 1 12 -refresh || status=$?
  # status 1: the list was rewritten; 0: nothing changed (the reason is on standard error)
  if [ "$status" -ne 1 ]; then
    echo "bracket did not rewrite the output list of $comp (status $status)" >&2
    exit 1
  fi
  echo "output list: $work/${comp}_01.OLI"

  if [ -x "$build/olirender" ]; then
    "$build/olirender" "$work/${comp}_01.OLI" "$work/${comp}_01.pdf"
    echo "rendered:    $work/${comp}_01.pdf"
  fi
done
