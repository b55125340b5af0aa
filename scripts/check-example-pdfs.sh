#!/usr/bin/env bash
# Renders the two example components' output lists to PDF (scripts/run-example.sh) and checks each
# PDF with qpdf, a reader that is not ours: any error or warning fails the run, and so does a PDF
# that was not made.
set -eu
cd "$(dirname "$0")/.."
command -v qpdf >/dev/null 2>&1 || { echo "qpdf is not installed (scripts/setup.sh installs it)" >&2; exit 1; }
bash scripts/run-example.sh
work=${BUILD_DIR:-build}/example-env/work
status=0
for comp in K001 K002; do
  pdf="$work/${comp}_01.pdf"
  if [ ! -s "$pdf" ]; then
    echo "no PDF of $comp: $pdf" >&2
    status=1
    continue
  fi
  # qpdf's status: 0 clean, 2 errors, 3 warnings
  if ! out=$(qpdf --check "$pdf" 2>&1); then
    echo "qpdf --check finds fault with $pdf:" >&2
    echo "$out" >&2
    status=1
  else
    echo "qpdf --check: $pdf is clean"
  fi
done
exit $status
