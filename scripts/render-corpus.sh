#!/usr/bin/env bash
# Renders the lists of the test corpus of designs (tests/bracket/design_corpus.h) to PDF: the
# corpus test of the built test program writes each design's input file, list and PDF into the
# folder given (default build/corpus-pdf), then the PDF tools named by PDF_TOOLS (a folder holding
# pdf-overlaps.py, pdf-text-on-ink.py and pdf-wraps.py), when given, report on each PDF.
set -eu
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
out=${1:-$build/corpus-pdf}
mkdir -p "$out"
out=$(cd "$out" && pwd)
BRACKET_CORPUS_PDF="$out" "$build/tests/test_bracket" --gtest_filter='DesignCorpus.*' >/dev/null || status=$?
echo "corpus lists and PDFs: $out${status:+ (the corpus test failed: run it for the faults)}"
if [ -n "${PDF_TOOLS:-}" ]; then
  for pdf in "$out"/*.pdf; do
    for tool in pdf-overlaps pdf-text-on-ink pdf-wraps; do
      echo "$(basename "$pdf" .pdf) $tool: $(python3 "$PDF_TOOLS/$tool.py" "$pdf" | tail -1)"
    done
  done
fi
