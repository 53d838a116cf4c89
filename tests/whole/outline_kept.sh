#!/usr/bin/env bash
# The outlines stay black, seen from the screen: the program is started twice
# under a real X server and the pupil does the same things on the paint
# screen, once without and once with a click on the frame's black line before
# each of them. Then a slider move with the pot's paint equal to the mix the
# line would have taken, and the import of the chart's colour into another
# pot: the drawing area must end pixel for pixel the same in both runs (a
# recoloured outline would let the import flood out of its pot, and the pot
# drag every outline along).
# Usage: outline_kept.sh PROGRAM [SHOTS]
set -euo pipefail

here=$(dirname "${BASH_SOURCE[0]}")
source "$here/under_xvfb.sh"
source "$here/main_window.sh"
require_tools Xvfb xdotool import compare convert
rerun_under_xvfb "$0" "$@"

program=$1
shots=${2:-}
[ -n "$shots" ] && mkdir -p "$shots"

work=$(mktemp -d)
export HOME="$work/home"
mkdir -p "$HOME"
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*"
  exit 1
}

# Clicks at (x, y) of the window's client area, then waits for the repaint.
click_at() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
  sleep 0.4
}
# The drawing area is 480 x 385 under the 68-pixel toolbar, the side page
# beside it; the toolbar's paint button is at 298.
on_picture() { click_at "$1" $((68 + $2)); }
on_side_page() { click_at $((480 + $1)) $((68 + $2)); }
shoot() {
  xdotool mousemove 1270 1010
  sleep 0.3
  eval "$(xdotool getwindowgeometry --shell "$window")"
  import -window root -crop "480x385+$X+$((Y + 68))" +repage "$work/$1.png"
  [ -n "$shots" ] && cp "$work/$1.png" "$shots/$1.png" || true
}

# One run; with "outline", a click on the frame's left line before the
# slider move and before the import.
run() {
  local outline=$1
  (cd "$work" && exec "$program" >"$work/out.log" 2>&1) &
  pid=$!
  window=$(main_window_id) || fail "the main window did not appear"
  sleep 1
  click_at 318 34                     # the paint screen
  on_picture 150 300                  # pot 4, white
  on_side_page 77 150                 # the green slider up a page: pot 4 takes the mix
  [ "$outline" = outline ] && on_picture 2 150
  on_side_page 35 150                 # the red slider up a page: the pot's paint again
  on_picture 185 300                  # pot 5, yellow
  [ "$outline" = outline ] && on_picture 2 150
  on_side_page 75 367                 # "Importer couleur du nuancier": white before any choice
  shoot "$outline"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
}

run plain
run outline
differ=$(compare -metric AE "$work/plain.png" "$work/outline.png" null: 2>&1 || true)
[ "$differ" = 0 ] || fail "$differ pixels differ after the clicks on the outline"
# And the two runs did colour something: pot 4 is no longer white, pot 5 no longer yellow.
pot4=$(convert "$work/plain.png" -format "%[hex:p{150,325}]" info: | cut -c1-6)
pot5=$(convert "$work/plain.png" -format "%[hex:p{185,325}]" info: | cut -c1-6)
[ "${pot4^^}" != FFFFFF ] || fail "the slider moves did not reach pot 4"
[ "${pot5^^}" = FFFFFF ] || fail "the import did not pour white into pot 5 ($pot5)"
echo "the outline clicks left no trace: pot 4 $pot4, pot 5 $pot5, frame and pots as without them"
