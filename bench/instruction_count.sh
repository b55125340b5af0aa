#!/usr/bin/env bash
# Instruction counts of the main job, which machine noise does not move: the example K002 written
# with 1 and 100 ULS load cases (by the generator of the batch-run benchmark), each run as
# `bracket <dir>/KB 0 1 12 -refresh` under valgrind's callgrind, and `olirender` of the one-case
# list to PDF. It prints
#   start     the instructions of the one-case run (start-up, catalogue, annexes, the list)
#   per case  (100-case run - one-case run) / 99
#   PDF       the instructions of olirender on the one-case list
# against their targets (start at most 250 M, per case at most 3.0 M, PDF at most 600 M), each
# "met" or "not met". It ends with status 0 whether or not a target is met: it reports; it fails
# only when a run fails.
# --quick (CI): 1 and 10 load cases (per case is then (10-case - one-case) / 9).
# The built tree is BUILD_DIR (default build/) with bracket, olirender and test_bracket. With
# CALLGRIND_DIR set, the callgrind files of the runs are kept there (for callgrind_annotate).
set -eu
cd "$(dirname "$0")/.."
build=$(cd "${BUILD_DIR:-build}" && pwd)
quick=0
[ "${1:-}" = --quick ] && quick=1
if [ $quick = 1 ]; then many=10; else many=100; fi
command -v valgrind >/dev/null 2>&1 || { echo "instruction_count: valgrind is not installed" >&2; exit 77; }
for exe in bracket olirender tests/test_bracket; do
  [ -x "$build/$exe" ] || { echo "instruction_count: $build/$exe is not built" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/instruction_count.XXXXXX")
trap 'rm -rf "$work"' EXIT
. scripts/example-env.sh
example_env "$build" "$work/env"
BRACKET_BATCH_DIR="$work/inputs" BRACKET_BATCH_COUNTS="1 $many" \
  "$build/tests/test_bracket" --gtest_filter=ExampleComponents.WritesTheBatchBenchmarkInputs >"$work/generator.log" 2>&1 ||
  { cat "$work/generator.log" >&2; exit 1; }

# The total instructions (Ir) of one run of the command under callgrind; its status is the
# command's.
count() {
  local out=$1 status=0
  shift
  valgrind --tool=callgrind --callgrind-out-file="$out" "$@" >"$work/valgrind.log" 2>&1 || status=$?
  [ -s "$out" ] && awk '/^(summary|totals):/ { print $2; exit }' "$out"
  return $status
}

declare -A ir
for n in 1 $many; do
  dir="$work/run/$n"
  mkdir -p "$dir"
  cp "$work/inputs/$n/KB_01.INP" "$dir/"
  printf 'Position\n12\nKonsole Achse C, %d GZT\n' "$n" >"$dir/KB_01.TXT"
  status=0
  ir[$n]=$(EXEC="$work/env/exec" TEMP="$work/env/temp" DATA="$work/env/data" DRAM="$work/env/dram" \
    count "$work/bracket.$n.out" "$build/bracket" "$dir/KB" 0 1 12 -refresh) || status=$?
  # the batch run ends with status 1 when it has written its list
  if [ $status -ne 1 ] || [ -z "${ir[$n]}" ]; then
    echo "instruction_count: bracket on $n load cases ended with status $status" >&2
    cat "$work/valgrind.log" >&2
    exit 1
  fi
done
status=0
pdf=$(count "$work/olirender.out" "$build/olirender" "$work/run/1/KB_01.OLI" "$work/run/1/KB_01.pdf") || status=$?
if [ $status -ne 0 ] || [ -z "$pdf" ] || [ ! -s "$work/run/1/KB_01.pdf" ]; then
  echo "instruction_count: olirender of the one-case list ended with status $status" >&2
  cat "$work/valgrind.log" >&2
  exit 1
fi

if [ -n "${CALLGRIND_DIR:-}" ]; then mkdir -p "$CALLGRIND_DIR" && cp "$work"/*.out "$CALLGRIND_DIR/"; fi
awk -v s="${ir[1]}" -v m="${ir[$many]}" -v n="$many" -v p="$pdf" 'BEGIN {
  line("start (one load case)", s / 1e6, 250)
  per = (m - s) / (n - 1) / 1e6
  if (per <= 0) printf "%-26s %10.2f M instructions   target <= %6.1f M: not measurable\n", "per further load case", per, 3.0
  else line("per further load case", per, 3.0)
  line("olirender of its list", p / 1e6, 600)
}
function line(what, v, target) {
  printf "%-26s %10.2f M instructions   target <= %6.1f M: %s\n", what, v, target, (v <= target) ? "met" : "not met"
}'
