#!/usr/bin/env bash
# How long the interactive window of the bracket program takes to answer, as a user meets it: the
# example K002 in its window on a private Xvfb display with a window manager (evilwm) running,
# driven through the X server by bench_window_driver. It times the start (until the first page
# stands still), "Bild" (until the list viewer shows its page) and its close, "Druck" (until its
# message box stands) and the box's close, the results tab and the first tab, the separate sketch
# window switched on (the check box on the first tab, until its window shows the sketch), and
# "Ende" with "speichern und beenden" (until the program has ended); each the median of
# the runs, against the bar of 1 s. Without a desktop viewer or printer (PATH has neither
# xdg-open nor lpstat), as on a fresh machine.
# With --failing the component is K010 of the test fixtures, whose right side cannot compute the
# column flange in bending: it times the start, "Ende", the failure box that saving brings (until
# it stands) and the end after Return on that box ("speichern und beenden").
# With --reopen the component is K002 saved with the separate sketch window switched on, as it is
# opened again: it times the start until both windows are up (_da) and until the whole screen
# stands still (the sketch window may cover a part of the main window), and "Ende" without saving.
# With --no-wm no window manager runs (the keys go to the window under the pointer).
# Usage: bash bench/window_answers.sh [--runs N] [--quick] [--failing | --reopen] [--no-wm]; BUILD_DIR (default build/)
# holds bracket, sketchview and bench_window_driver. --quick (CI): one run, no bar; fails only when
# an answer does not come at all. Run it on an idle machine for figures.
set -eu
cd "$(dirname "$0")/.."
src=$(pwd)
build=$(cd "${BUILD_DIR:-build}" && pwd)
runs=3 quick=0 failing=0 reopen=0 wm=1
while [ $# -gt 0 ]; do
  case $1 in
    --runs) runs=$2; shift ;;
    --quick) quick=1 runs=1 ;;
    --failing) failing=1 ;;
    --reopen) reopen=1 ;;
    --no-wm) wm=0 ;;
  esac
  shift
done
for exe in bracket sketchview bench_window_driver; do
  [ -x "$build/$exe" ] || [ -x "$build/bench/$exe" ] || { echo "window_answers: $exe is not built" >&2; exit 1; }
done
driver=$build/bench/bench_window_driver
[ -x "$driver" ] || driver=$build/bench_window_driver
command -v Xvfb >/dev/null || { echo "window_answers: Xvfb is not installed (scripts/setup.sh)" >&2; exit 77; }
[ $wm = 0 ] || command -v evilwm >/dev/null || { echo "window_answers: evilwm is not installed (scripts/setup.sh)" >&2; exit 77; }

work=$(mktemp -d "${TMPDIR:-/tmp}/window_answers.XXXXXX")
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
. scripts/example-env.sh
example_env "$build" "$work/env"

# a display number of our own: the first free one from a number of this process
n=$((200 + $$ % 500))
while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=":$n"
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.05; done
if [ $wm = 1 ]; then
  evilwm -fn fixed >/dev/null 2>&1 &
  pids+=($!)
fi
sleep 0.5

# the screen positions of the 1024 x 768 window: the button bar's items (offset from W - 321
# plus 20), the register tabs, the end dialog's OK button in the middle of the window
bar() { echo $((1024 - 321 + $1 + 20)); }
tab() { echo $((4 + 71 * ($1 - 1) + 35)); }

declare -A times
first=(settled start)
[ $reopen = 1 ] && first=()
for ((r = 0; r < runs; ++r)); do
  dir=$work/run$r
  rm -rf "$dir" && mkdir -p "$dir"
  if [ $failing = 1 ]; then
    cp tests/bracket/fixtures/K010_01.INP "$dir/"
    component=K010
    steps=(click "$(bar 270)" 20 changed Ende key Return changed Fehlerbox key Return exit speichern_und_beenden)
  elif [ $reopen = 1 ]; then
    # K002 as saved with the separate sketch window on (the last of the switches' line)
    sed '9s/ 0$/ 1/' examples/K002_01.INP >"$dir/K002_01.INP"
    cp examples/K002_01.TXT "$dir/"
    component=K002
    steps=(screen 2 Start_mit_Skizzenfenster
      click "$(bar 270)" 20 changed Ende key Down changed Wahl key Return exit beenden_ohne_speichern)
  else
    cp examples/K002_01.INP examples/K002_01.TXT "$dir/"
    component=K002
    steps=(click "$(bar 90)" 20 newwindow Bild key Escape gone Bild_zu
      click "$(bar 135)" 20 changed Druck key Return changed Druck_zu
      click "$(tab 7)" 30 changed Ergebnisse
      click "$(tab 1)" 30 changed Allgemein
      click 465 545 newwindow Skizzenfenster
      click "$(bar 270)" 20 changed Ende key Return exit speichern_und_beenden)
  fi
  log=$work/run$r.log
  PATH=/usr/bin/nonexistent:/bin XDG_CONFIG_HOME="$work/config" EXEC="$work/env/exec" TEMP="$work/env/temp" DATA="$work/env/data" \
    DRAM="$work/env/dram" PLAT_MODE=fltk PLAT_SCREEN=1024x768 \
    "$driver" launch "$build/bracket" "$dir/$component" 0 1 12 -- window 1024 "${first[@]}" "${steps[@]}" >"$log" 2>&1 || {
    cat "$log" >&2
    echo "window_answers: an answer did not come (run $((r + 1)))" >&2
    exit 1
  }
  while read -r label ms; do times[$label]+="$ms "; done <"$log"
done

median() { tr ' ' '\n' | grep . | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
missed=0
for label in start Start_mit_Skizzenfenster_da Start_mit_Skizzenfenster Bild Bild_zu Druck Druck_zu Ergebnisse Allgemein Skizzenfenster Ende Fehlerbox speichern_und_beenden beenden_ohne_speichern; do
  [ -n "${times[$label]:-}" ] || continue
  m=$(echo "${times[$label]}" | median)
  verdict=ok
  [ "$m" -gt 1000 ] && verdict=missed && missed=1
  [ $quick = 1 ] && verdict="(quick run: no bar)"
  printf '%-24s %6d ms  (runs: %s)  %s\n' "$label" "$m" "${times[$label]% }" "$verdict"
done
[ $quick = 1 ] && exit 0
[ $missed = 0 ] && echo "every answer within 1 s" || echo "some answers take longer than 1 s"
