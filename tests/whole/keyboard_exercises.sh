#!/usr/bin/env bash
# The exercises with the keyboard alone, as a pupil who uses no mouse does
# them, under a private X server with a window manager: on screen 1 the
# green disc is moved over the red one and yellow shows where they mix; on
# the paint screen three regions of the clown are coloured with two pots;
# a chart cell is selected and imported into a pot. The pixels are read
# back from the screen.
# Usage: keyboard_exercises.sh PROGRAM [SHOTS]      Exit 77 means "skipped".
set -euo pipefail

program=$1
shots=${2:-}
for tool in Xvfb openbox xdotool xwininfo import convert; do
  command -v "$tool" >/dev/null || { echo "missing $tool: skipped"; exit 77; }
done
[ -n "$shots" ] && mkdir -p "$shots"

work=$(mktemp -d)
xvfb_pid=
wm_pid=
program_pid=
finish() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

fail() {
  echo "FAIL: $*" >&2
  [ -n "$shots" ] && import -window root "$shots/failure.png" || true
  [ -s "$work/out.log" ] && sed 's/^/program: /' "$work/out.log" >&2
  exit 1
}

shot() {
  [ -n "$shots" ] && import -window root "$shots/$1.png" || true
}

source "$(dirname "${BASH_SOURCE[0]}")/main_window.sh"
source "$(dirname "${BASH_SOURCE[0]}")/keyboard.sh"
start_private_xvfb "$work" || fail "no X server"
openbox >"$work/openbox.log" 2>&1 &
wm_pid=$!
sleep 1

export HOME="$work/home"
mkdir -p "$HOME"
(cd "$work" && exec env -u QT_QPA_PLATFORM "$program" >"$work/out.log" 2>&1) &
program_pid=$!

window=$(main_window_id) || fail "no main window titled Prismela"
# The banner's four seconds, then the window has the keyboard.
for _ in $(seq 50); do
  [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ] && break
  sleep 0.2
done
sleep 0.5

# The colour of the window's pixel (x, y), as RRGGBB.
pixel() {
  local x y
  x=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ { print $4 }')
  y=$(xwininfo -id "$window" | awk '/Absolute upper-left Y/ { print $4 }')
  import -window root -crop "1x1+$((x + $1))+$((y + $2))" +repage -depth 8 txt:- |
    sed -n '2s/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tr 'a-f' 'A-F'
}
# Waits up to five seconds for the pixel: the keys may still be on their way.
expect_pixel() {
  local x=$1 y=$2 want=$3 what=$4 got
  for _ in $(seq 25); do
    got=$(pixel "$x" "$y")
    [ "$got" = "$want" ] && break
    sleep 0.2
  done
  [ "$got" = "$want" ] || fail "$what: pixel ($x, $y) is $got, expected $want"
  echo "ok: $what ($got at $x, $y)"
}
keys() {
  local key
  for key in "$@"; do
    xdotool key --clearmodifiers "$key"
    sleep 0.05
  done
  sleep 0.3
}
# N presses of one key.
times() {
  local n=$1 key=$2 list=()
  for _ in $(seq "$n"); do list+=("$key"); done
  keys "${list[@]}"
}

# Screen 1. The drawing area lies under the 68-pixel toolbar. The red disc
# stands at (110, 110) of the panel and the green one at (265, 275): at
# (157, 162) only the red light shines. Tab reaches the panel, V chooses
# the green disc, six tens to the left and six up bring it over the red.
expect_pixel 157 $((68 + 162)) FF0000 "red light alone, before"
keys Tab v
times 6 shift+Left
times 6 shift+Up
shot keyboard-discs
expect_pixel 157 $((68 + 162)) FFFF00 "red and green lights mixed by the keyboard"
# Where the green disc stood, only black is left.
expect_pixel 250 $((68 + 340)) 000000 "the green disc's old place"

# The paint screen: Tab reaches the picture, whose cursor starts at
# (240, 144). Pot 1 (red, mixed as 254, 1, 1) fills a balloon and a star;
# Page Down picks pot 2 (green), which fills the ball.
keys ctrl+6
keys Tab
times 13 shift+Left
times 10 shift+Up
times 4 Up
keys space
times 29 shift+Right
times 2 Right
times 5 Down
keys Return
keys Next
times 2 shift+Right
times 8 Right
times 18 shift+Down
keys KP_Enter
shot keyboard-paint
expect_pixel 110 $((68 + 40)) FE0101 "the balloon, pot 1"
expect_pixel 402 $((68 + 45)) FE0101 "the star, pot 1"
expect_pixel 430 $((68 + 225)) 01FE01 "the ball, pot 2"

# The chart: Tab reaches it; the frame moves three cells right and two
# down, Space selects the cell into the swatch (side page at x 480).
keys ctrl+7
keys Tab
keys Right Right Right Down Down
keys space
shot keyboard-chart
for _ in $(seq 25); do
  chosen=$(pixel $((480 + 77)) $((68 + 351)))
  [ "$chosen" != FFFFFF ] && break
  sleep 0.2
done
[ "$chosen" != FFFFFF ] || fail "no chart cell was selected"
echo "ok: chart cell $chosen selected"

# Back on the paint screen, Tab leads through the picture, the memo, the
# three sliders, the system and the load button to the import button:
# Space imports the chart's colour into pot 2, the current pot.
keys ctrl+6
times 8 Tab
keys space
shot keyboard-import
expect_pixel 80 $((68 + 325)) "$chosen" "pot 2 holds the chart's colour"

# The colouring is unsaved: quitting asks, and Alt+Q quits without saving.
keys ctrl+q
dialog_has_keyboard "$window" Prismela || fail "Ctrl+Q asked nothing"
keys alt+q
for _ in $(seq 300); do
  kill -0 "$program_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$program_pid" 2>/dev/null && fail "Ctrl+Q did not end the program"
wait "$program_pid" || fail "the program ended with an error"
program_pid=
echo "PASS: the exercises by the keyboard"
