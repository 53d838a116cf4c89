#!/usr/bin/env bash
# The pupil's colouring kept, as a pupil works: under a real X server, three
# regions of the clown are coloured, the about box is opened and closed, the
# colouring is still there; two undos leave one region, a redo brings the
# second back; the open dialog is opened and cancelled, then Ctrl+S saves the
# colouring, which must read back as the screen shows it. With HOME in a
# folder of its own, nothing but the saved picture may be left in it.
# Usage: colouring_kept.sh PROGRAM [SHOTS]
set -euo pipefail

program=$1
shots=${2:-}
for tool in Xvfb xdotool import convert compare; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
if [ -z "${PRISMELA_UNDER_XVFB:-}" ]; then
  PRISMELA_UNDER_XVFB=1 exec "$(dirname "${BASH_SOURCE[0]}")/private_x_server.sh" bash "$0" "$@"
fi
export QT_QPA_PLATFORM=xcb
[ -n "$shots" ] && mkdir -p "$shots"

work=$(mktemp -d)
export HOME="$work/home"
mkdir -p "$HOME"
unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
(cd "$work" && exec "$program" >"$work/out.log" 2>&1) &
pid=$!

fail() {
  echo "FAIL: $*"
  [ -n "$shots" ] && import -window root "$shots/failure.png" || true
  exit 1
}

main_window() {
  local id
  for _ in $(seq 1 60); do
    id=$(xdotool search --onlyvisible --name '^Prismela$' 2>/dev/null | head -n 1) && [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.5
  done
  return 1
}

source "$(dirname "${BASH_SOURCE[0]}")/keyboard.sh"
window=$(main_window) || fail "the main window did not appear"
sleep 1
find "$HOME" | sort >"$work/home-shown"

# Within the window: the toolbar's buttons are 40 pixels square at top 14;
# the paint picture is the 480 x 385 drawing area under the 68-pixel toolbar.
button() {
  xdotool mousemove --window "$window" $(($1 + 20)) 34 click 1
  sleep 0.7
}
on_picture() {
  xdotool mousemove --window "$window" "$1" $((68 + $2)) click 1
  sleep 0.3
}
picture() {
  xdotool mousemove 1270 1010
  sleep 0.3
  eval "$(xdotool getwindowgeometry --shell "$window")"
  import -window root -crop "480x385+$X+$((Y + 68))" +repage "$work/$1.png"
  [ -n "$shots" ] && cp "$work/$1.png" "$shots/$1.png" || true
}
# Keys on the picture: with no window manager to hand the keyboard back
# after a dialog, the pupil clicks first, in the silver band under the pots,
# where a click does nothing.
keys() {
  xdotool mousemove --window "$window" 240 $((68 + 375)) click 1
  sleep 0.2
  local key
  for key in "$@"; do
    xdotool key "$key"
    sleep 0.3
  done
}
# Region seeds in the clown: a balloon, a star, the ball; each gets the pot
# below it: red, green and blue as the sliders mix them.
regions=("110 40" "402 45" "430 225")
paints=(FE0101 01FE01 0101FE)
expect_coloured() {
  local shot=$1 count=$2 i got want
  picture "$shot"
  for i in 0 1 2; do
    read -r x y <<<"${regions[$i]}"
    got=$(convert "$work/$shot.png" -format "%[hex:p{$x,$y}]" info: | cut -c1-6)
    want=FFFFFF
    [ "$i" -lt "$count" ] && want=${paints[$i]}
    [ "${got^^}" = "$want" ] || fail "$shot: region $((i + 1)) at ($x, $y) is $got, expected $want"
  done
  echo "$shot: $count region(s) coloured"
}

button 298
for i in 0 1 2; do
  on_picture $((35 * (i + 1) + 10)) 300
  on_picture ${regions[$i]}
done
expect_coloured coloured 3

# The about box hides the main window until its button is pressed.
button 504
dialog_has_keyboard "$window" prismela || fail "the about box did not take the keyboard"
xdotool key Return
sleep 1
window=$(main_window) || fail "the main window did not come back after the about box"
expect_coloured after-about 3

keys ctrl+z ctrl+z
expect_coloured undone-twice 1
keys ctrl+y
expect_coloured redone 2

# The open dialog, opened and cancelled ("Chager une image" on the side page).
xdotool mousemove --window "$window" $((480 + 76)) $((68 + 337)) click 1
dialog_has_keyboard "$window" || fail "the open dialog did not take the keyboard"
[ -n "$shots" ] && import -window root "$shots/open-dialog.png"
xdotool key Escape
sleep 0.5

saved="$HOME/dessin.png"
keys ctrl+s
dialog_has_keyboard "$window" || fail "the save dialog did not take the keyboard"
[ -n "$shots" ] && import -window root "$shots/save-dialog.png"
xdotool key ctrl+a
xdotool type --delay 20 "$saved"
xdotool key Return
for _ in $(seq 1 20); do
  [ -s "$saved" ] && break
  sleep 0.25
done
[ -s "$saved" ] || fail "nothing was saved to $saved"
picture saved-screen
size=$(identify -format '%wx%h' "$saved")
[ "$size" = 480x365 ] || fail "the saved picture measures $size"
differ=$(compare -metric AE "$saved" "$work/saved-screen.png[480x365+0+0]" null: 2>&1 || true)
[ "$differ" = 0 ] || fail "$differ pixels of the saved picture differ from the screen"
echo "saved: $size, as the screen shows it"

button 578
for _ in $(seq 1 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program did not end"
wait "$pid" || fail "the program ended with an error"
pid=

find "$HOME" | sort >"$work/home-ended"
left=$(comm -13 "$work/home-shown" "$work/home-ended")
[ "$left" = "$saved" ] || fail "new under the home folder: $(echo $left)"
echo "nothing left in the home folder but the saved picture"
