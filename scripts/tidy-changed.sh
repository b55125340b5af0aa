#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy on the C++ files changed since BASE and fails on
# a finding in a line the change added or altered; findings in the untouched lines of those files
# are not counted (the tree has them from before the checks came). BASE defaults to the first
# parent of HEAD, that is main before the merge that CI checks; the working tree is compared, so
# uncommitted changes count too. A changed header is checked through one source file including
# it. Needs the compile commands of a configured build (BUILD_DIR, default build/, configured by
# scripts/build.sh); generated sources must be built.
# usage: scripts/tidy-changed.sh [BASE]
set -eu
cd "$(dirname "$0")/.."
base=${1:-HEAD^}
build=${BUILD_DIR:-build}
db="$build/compile_commands.json"

# The files whose bare numbers were given names: a new bare number there gets a name as well.
magic_number_files="section/dwqb_compute.cpp report/olist_table.cpp report/olist_picture.cpp
  verify/nchw_calculate.cpp details/fatigue/fatigue_check.cpp drawing/conndraw.cpp"

if ! git rev-parse -q --verify "$base^{commit}" >/dev/null; then
  echo "tidy-changed: no commit '$base' to compare with; nothing was checked" >&2
  exit 2
fi
if [ ! -f "$db" ]; then
  echo "tidy-changed: $db is missing; run scripts/build.sh first; nothing was checked" >&2
  exit 2
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/tidy-changed.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The changed lines, as "file first last" (new numbering), of the C++ files that still exist.
git diff -U0 --no-color --no-ext-diff "$base" -- '*.cpp' '*.h' | awk '
  /^\+\+\+ / { file = ($2 == "/dev/null") ? "" : substr($2, 3); next }
  /^@@ / && file != "" {
    split($3, a, ",")
    first = substr(a[1], 2) + 0
    count = (2 in a) ? a[2] + 0 : 1
    if (count > 0) print file, first, first + count - 1
  }' >"$work/lines"
if [ ! -s "$work/lines" ]; then
  echo "tidy-changed: no C++ lines changed since $base"
  exit 0
fi

# The compile commands without the test programs' precompiled header: clang-tidy cannot read the
# compiler's, and parses the header itself instead. A test program compiles its sources in
# batches (one generated unit including several sources): each source of a batch gets the batch's
# command of its own, so that clang-tidy checks it as a unit.
mkdir "$work/db"
sed -e 's| -Winvalid-pch||g' -e 's| -include [^ ]*/cmake_pch\.hxx||g' "$db" | awk '
  /^\{/ { entry = $0 "\n"; next }
  /"file": / { file = $0; sub(/.*"file": "/, "", file); sub(/".*/, "", file) }
  /^\},?$/ {
    entry = entry "}"
    if (file ~ /\/Unity\/unity_[0-9]+_cxx\.cxx$/) {
      while ((getline l < file) > 0) {
        if (l !~ /^#include "/) continue
        src = l; sub(/^#include "/, "", src); sub(/"$/, "", src)
        e = entry
        while ((i = index(e, file)) > 0) e = substr(e, 1, i - 1) src substr(e, i + length(file))
        out[++n] = e
      }
      close(file)
    } else out[++n] = entry
    next
  }
  { entry = entry $0 "\n" }
  END { print "["; for (i = 1; i <= n; ++i) print out[i] (i < n ? "," : ""); print "]" }' >"$work/db/compile_commands.json"

# The translation unit to run clang-tidy on for each changed file: the file itself when it is
# compiled, for a header a compiled source that includes it (the one of the same name first).
grep -o '"file": "[^"]*"' "$work/db/compile_commands.json" | sed 's/"file": "//; s/"$//' | sed "s|^$PWD/||" | sort -u >"$work/compiled"
: >"$work/units"
for f in $(cut -d' ' -f1 "$work/lines" | sort -u); do
  if grep -qxF "$f" "$work/compiled"; then
    echo "$f" >>"$work/units"
  elif [[ $f == *.h ]]; then
    name=$(basename "$f")
    stem=${f%.h}.cpp
    if grep -qxF "$stem" "$work/compiled"; then
      echo "$stem" >>"$work/units"
    else
      unit=$(grep -v '^/' "$work/compiled" | xargs grep -lF "#include \"$name\"" 2>/dev/null | head -1 || true)
      if [ -n "$unit" ]; then echo "$unit" >>"$work/units"; else echo "tidy-changed: $f: no compiled source includes it, not checked"; fi
    fi
  else
    echo "tidy-changed: $f is not in $db, not checked"
  fi
done
sort -u -o "$work/units" "$work/units"
# clang-tidy on every unit, in parallel; the magic-number check only where it applies
tidy_one() {
  local unit=$1 out=$2 extra=()
  for m in $magic_number_files; do
    [ "$unit" = "$m" ] && extra=(--checks=readability-magic-numbers)
  done
  clang-tidy -p "$work/db" --quiet "${extra[@]}" "$unit" >"$out/$(echo "$unit" | tr / _).log" 2>/dev/null || true
}
export -f tidy_one
export work magic_number_files
mkdir "$work/out"
xargs -P "$(nproc)" -I{} bash -c 'tidy_one "$1" "$2"' _ {} "$work/out" <"$work/units"

# The findings (with their notes) whose line a change touched; the same finding reached through
# two units is shown once.
cat "$work/out"/*.log 2>/dev/null | awk -v root="$PWD/" -v lines="$work/lines" '
  BEGIN { while ((getline l < lines) > 0) { split(l, p, " "); n++; f[n] = p[1]; lo[n] = p[2]; hi[n] = p[3] } }
  /^[^ ].*:[0-9]+:[0-9]+: (warning|error): / {
    keep = 0
    split($0, p, ":")
    file = p[1]; sub("^" root, "", file); line = p[2] + 0
    for (i = 1; i <= n; ++i) if (f[i] == file && line >= lo[i] && line <= hi[i]) keep = 1
    if (keep) { key = $0; if (key in seen) keep = 0; else { seen[key] = 1; found++ } }
  }
  keep { sub("^" root, ""); print }
  END { exit found > 0 }' >"$work/findings" && status=0 || status=1
cat "$work/findings"
echo "tidy-changed: $(wc -l <"$work/units") files checked against $base, $(grep -cE ': (warning|error): ' "$work/findings" || true) findings in changed lines"
exit $status
