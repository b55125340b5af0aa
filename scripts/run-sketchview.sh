#!/usr/bin/env bash
# Shows the screen sketch of a bundled example component in the drawing viewer, without the
# bracket program: the viewer reads the same record the bracket program writes into its data
# file, so the example's input file is copied to a data file in the work folder (the viewer
# deletes the data file once it has read it, as it does with the bracket program's) and
# `sketchview_181` opens its window on it. Close the window to end it.
# usage: scripts/run-sketchview.sh [K001|K002]   (needs a display; build first: scripts/build.sh)
set -eu
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
comp=${1:-K001}
case "$comp" in
K001 | K002) ;;
*)
  echo "usage: $0 [K001|K002]" >&2
  exit 2
  ;;
esac
if [ ! -x "$build/sketchview" ]; then
  echo "the viewer is not built yet: bash scripts/build.sh" >&2
  exit 1
fi
env_dir=$(cd "$build" && pwd)/example-env
work="$env_dir/work"
mkdir -p "$work"
. scripts/example-env.sh
example_env "$build" "$env_dir"
data="$work/${comp}_01.tmp"
cp "examples/${comp}_01.INP" "$data"
# the window title as the bracket program passes it: "Skizze Position <number>: <title>", blanks as '~'
number=$(sed -n 2p "examples/${comp}_01.TXT" | tr -d '\r')
name=$(sed -n 3p "examples/${comp}_01.TXT" | tr -d '\r')
title=$(printf 'Skizze Position %s: %s' "$number" "$name" | tr ' ' '~')
EXEC="$env_dir/exec" TEMP="$env_dir/temp" DATA="$env_dir/data" DRAM="$env_dir/dram" \
  "$env_dir/exec/sketchview_181" "$data" "$title"
