#!/usr/bin/env bash
# The clipboard copy as a pupil makes it: under a real X server, each screen
# is chosen and copied with the toolbar's buttons, the confirmation is
# dismissed with Return, and the picture another program reads back from the
# clipboard (xclip, as PNG) must be the drawing area shown on the screen.
# Usage: clipboard_round_trip.sh PROGRAM
set -euo pipefail

program=$1
for tool in Xvfb xdotool xclip import compare convert; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
if [ -z "${PRISMELA_UNDER_XVFB:-}" ]; then
  PRISMELA_UNDER_XVFB=1 exec "$(dirname "${BASH_SOURCE[0]}")/private_x_server.sh" bash "$0" "$@"
fi
export QT_QPA_PLATFORM=xcb

work=$(mktemp -d)
"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT

source "$(dirname "${BASH_SOURCE[0]}")/main_window.sh"
source "$(dirname "${BASH_SOURCE[0]}")/keyboard.sh"
window=$(main_window_id) || { echo "FAIL: the main window did not appear"; exit 1; }
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y of the client area

# Toolbar buttons are 40 pixels square, 14 from the top; the drawing area
# is 480 x 385 under the 68-pixel toolbar.
click() {
  xdotool mousemove --window "$window" $(($1 + 20)) 34 click 1
  # Away from the toolbar, so that no hint covers the drawing.
  xdotool mousemove 1270 1010
}
pixel() {
  convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6
}
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# screen code, its button's left edge, then "x y RRGGBB" points of the copy.
check_screen() {
  local code=$1 left=$2
  shift 2
  click "$left"
  sleep 1.5
  import -window root -crop "480x385+$X+$((Y + 68))" +repage "$work/screen$code.png"
  click 460
  if ! dialog_has_keyboard "$window" Prismela; then
    fail "screen $code: the copy's message did not take the keyboard"
    return
  fi
  xdotool key Return
  sleep 0.5
  if ! xclip -selection clipboard -t image/png -o >"$work/copy$code.png" 2>/dev/null; then
    fail "screen $code: no picture on the clipboard"
    return
  fi
  local size
  size=$(identify -format '%wx%h' "$work/copy$code.png")
  [ "$size" = 480x385 ] || fail "screen $code: the copy measures $size"
  # Screens 2 and 5 copy all but the bottom 20 rows, which stay white.
  local rows=385
  if [ "$code" = 2 ] || [ "$code" = 5 ]; then
    rows=365
    local band
    band=$(convert "$work/copy$code.png" -crop 480x20+0+365 +repage -format '%[fx:minima.r*minima.g*minima.b]' info:)
    [ "$band" = 1 ] || fail "screen $code: the bottom 20 rows are not white"
  fi
  local differ
  differ=$(compare -metric AE "$work/copy$code.png[480x${rows}+0+0]" "$work/screen$code.png[480x${rows}+0+0]" null: 2>&1 || true)
  [ "$differ" = 0 ] || fail "screen $code: $differ pixels differ from the screen"
  while [ $# -ge 3 ]; do
    local got
    got=$(pixel "$work/copy$code.png" "$1" "$2")
    [ "${got^^}" = "${3^^}" ] || fail "screen $code: ($1, $2) is $got, expected $3"
    shift 3
  done
  echo "screen $code: copied $size"
}

check_screen 1 28 110 110 FF0000 2 2 000000
check_screen 2 76 240 380 FFFFFF
check_screen 3 123
check_screen 4 186 2 2 FFFFFF
check_screen 5 232 240 380 FFFFFF
check_screen 6 298 1 1 C0C0C0 240 375 C0C0C0
check_screen 7 343

# A copy replaces what the clipboard held.
echo "pas une image" | xclip -selection clipboard
check_screen 1 28 110 110 FF0000

[ "$failures" = 0 ] || exit 1
echo "clipboard round trip: every screen matches"
