#!/usr/bin/env bash
# Batch-run benchmark of the bracket program: the example K002 with 1, 10, 100 and 1000 ULS load
# cases (written by the generator of the example components in test_bracket), each timed as
# `bracket <dir>/KB 0 1 12 -refresh` (the whole calculation and its output list) and as
# `olirender` of that list to PDF, the median of three runs; it prints the wall times and the cost
# per load case of both (the time beyond the run of one case, per further case), and whether the
# targets hold (100 cases within 0.5 s, their PDF within 1 s, the cost per case at 1000 cases
# within 1.5 times that at 100). A cost per case that does not stand out of the noise (the spread
# of the repeated runs) is printed as "not measurable", and a ratio built on it is never met.
# --quick (CI): 1 and 10 cases, one run each, no time bar; it fails only when a run fails.
# Run it on an idle machine for figures (`taskset -c 1 bash bench/batch_run.sh`); the built tree
# is BUILD_DIR (default build/) with bracket, olirender and test_bracket.
set -eu
cd "$(dirname "$0")/.."
build=$(cd "${BUILD_DIR:-build}" && pwd)
quick=0
[ "${1:-}" = --quick ] && quick=1
if [ $quick = 1 ]; then counts="1 10"; runs=1; else counts="1 10 100 1000"; runs=3; fi
for exe in bracket olirender tests/test_bracket; do
  [ -x "$build/$exe" ] || { echo "batch_run: $build/$exe is not built" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/batch_run.XXXXXX")
trap 'rm -rf "$work"' EXIT
. scripts/example-env.sh
example_env "$build" "$work/env"
BRACKET_BATCH_DIR="$work/inputs" BRACKET_BATCH_COUNTS="$counts" \
  "$build/tests/test_bracket" --gtest_filter=ExampleComponents.WritesTheBatchBenchmarkInputs >"$work/generator.log" 2>&1 ||
  { cat "$work/generator.log" >&2; exit 1; }

now() { date +%s%N; }
# The median of the numbers on standard input.
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# The spread (greatest - least) of the numbers on standard input.
spread() { sort -n | awk 'NR == 1 { lo = $1 } { hi = $1 } END { print hi - lo }'; }

declare -A calc pdf calc_noise pdf_noise
for n in $counts; do
  ct=() pt=()
  for ((r = 0; r < runs; ++r)); do
    dir="$work/run/$n"
    rm -rf "$dir" && mkdir -p "$dir"
    cp "$work/inputs/$n/KB_01.INP" "$dir/"
    printf 'Position\n12\nKonsole Achse C, %d GZT\n' "$n" >"$dir/KB_01.TXT"
    status=0
    t0=$(now)
    EXEC="$work/env/exec" TEMP="$work/env/temp" DATA="$work/env/data" DRAM="$work/env/dram" \
      "$build/bracket" "$dir/KB" 0 1 12 -refresh >"$work/bracket.log" 2>&1 || status=$?
    t1=$(now)
    if [ $status -ne 1 ]; then
      echo "batch_run: bracket on $n load cases ended with status $status" >&2
      cat "$work/bracket.log" >&2
      exit 1
    fi
    "$build/olirender" "$dir/KB_01.OLI" "$dir/KB_01.pdf"
    t2=$(now)
    ct+=($((t1 - t0))) pt+=($((t2 - t1)))
  done
  calc[$n]=$(printf '%s\n' "${ct[@]}" | median)
  pdf[$n]=$(printf '%s\n' "${pt[@]}" | median)
  calc_noise[$n]=$(printf '%s\n' "${ct[@]}" | spread)
  pdf_noise[$n]=$(printf '%s\n' "${pt[@]}" | spread)
  # the cost per load case: what the run takes beyond the run of one case (start-up, catalogue,
  # annex and fonts), per further case
  awk -v n="$n" -v c="${calc[$n]}" -v p="${pdf[$n]}" -v c1="${calc[1]}" -v p1="${pdf[1]}" \
    -v cn="${calc_noise[$n]}" -v pn="${pdf_noise[$n]}" -v cn1="${calc_noise[1]}" -v pn1="${pdf_noise[1]}" 'BEGIN {
    printf "%5d load cases: bracket %7.3f s", n, c / 1e9
    if (n > 1) per_case(c - c1, cn > cn1 ? cn : cn1)
    printf ", PDF %7.3f s", p / 1e9
    if (n > 1) per_case(p - p1, pn > pn1 ? pn : pn1)
    printf "\n" }
  # what the further cases took, unless it is lost in the noise of the runs
  function per_case(d, noise) {
    if (d <= 0 || d <= noise) printf " (per case not measurable)"
    else printf " (%6.3f ms per case)", d / 1e6 / (n - 1) }'
done

[ $quick = 1 ] && exit 0
noise() { local a=$1 b=$2; awk -v a="$a" -v b="$b" 'BEGIN { print (a > b) ? a : b }'; }
awk -v c1="${calc[1]}" -v p1="${pdf[1]}" -v c100="${calc[100]}" -v p100="${pdf[100]}" \
  -v c1000="${calc[1000]}" -v p1000="${pdf[1000]}" \
  -v cn100="$(noise "${calc_noise[1]}" "${calc_noise[100]}")" -v pn100="$(noise "${pdf_noise[1]}" "${pdf_noise[100]}")" \
  -v cn1000="$(noise "${calc_noise[1]}" "${calc_noise[1000]}")" -v pn1000="$(noise "${pdf_noise[1]}" "${pdf_noise[1000]}")" 'BEGIN {
  verdict = "ok"
  if (c100 > 0.5e9) verdict = "missed"
  printf "target: 100 cases computed and listed within 0.5 s: %.3f s, %s\n", c100 / 1e9, verdict
  verdict = "ok"
  if (p100 > 1e9) verdict = "missed"
  printf "target: their PDF within 1 s: %.3f s, %s\n", p100 / 1e9, verdict
  ratio("bracket", c1000 - c1, cn1000, c100 - c1, cn100)
  ratio("PDF", p1000 - p1, pn1000, p100 - p1, pn100)
}
# The cost per case at 1000 cases against that at 100: only where both stand out of the noise of
# the runs (the spread of the repeated runs); a negative or drowned difference is no measurement
# and so never meets the target.
function ratio(what, d1000, n1000, d100, n100,   r) {
  if (d1000 <= 0 || d1000 <= n1000 || d100 <= 0 || d100 <= n100) {
    printf "target: cost per case at 1000 within 1.5 times that at 100: %s not measurable (below the noise of the runs)\n", what
    return
  }
  r = (d1000 / 999) / (d100 / 99)
  printf "target: cost per case at 1000 within 1.5 times that at 100: %s %.2f, %s\n", what, r, (r > 1.5) ? "missed" : "ok"
}'
