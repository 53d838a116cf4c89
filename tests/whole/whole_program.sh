#!/usr/bin/env bash
# Runs the built program as a pupil would, under a private X server.
#   whole_program.sh full  BINARY [SHOTS]  24 bits: every screen, the about box, quit
#   whole_program.sh poor  BINARY [SHOTS]   8 bits: the refusal, then the end
#   whole_program.sh keys  BINARY [SHOTS]  under a window manager, keys only:
#                                           every screen, print, copy, about, quit
# Screenshots go to SHOTS when it is given. Exit 77 means "skipped".
set -euo pipefail

mode=$1
binary=$2
shots=${3:-}

for tool in Xvfb xdotool xwininfo xdpyinfo; do
  command -v "$tool" >/dev/null || { echo "missing $tool: skipped"; exit 77; }
done
[ -n "$shots" ] && mkdir -p "$shots"

work=$(mktemp -d)
xvfb_pid=
program_pid=
finish() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

fail() {
  echo "FAIL: $*" >&2
  [ -s "$work/out.log" ] && sed 's/^/program: /' "$work/out.log" >&2
  exit 1
}

# An X server on the first free display, which it reports itself.
start_xvfb() {
  local depth=$1
  Xvfb -displayfd 5 -nolisten tcp -screen 0 "1280x1024x$depth" 5>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  [ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=":$(head -n1 "$work/display")"
  xdpyinfo >/dev/null || fail "no X server on $DISPLAY"
}

shot() {
  [ -n "$shots" ] && command -v import >/dev/null && import -window root "$shots/$1.png" || true
}

alive() {
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended while $1"
}

# Waits for the program's end and checks its exit code.
expect_clean_end() {
  local code=0
  for _ in $(seq 100); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$program_pid" 2>/dev/null && fail "the program did not end"
  wait "$program_pid" || code=$?
  program_pid=
  [ "$code" -eq 0 ] || fail "exit code $code"
}

size_of() {
  xwininfo -id "$1" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'
}

# The main window: mapped, titled exactly "Prismela", 632 x 453.
main_window() {
  local id
  for id in $(timeout 30 xdotool search --sync --onlyvisible --name '^Prismela$' 2>/dev/null); do
    if [ "$(xdotool getwindowname "$id")" = "Prismela" ] && [ "$(size_of "$id")" = "632x453" ]; then
      echo "$id"
      return 0
    fi
  done
  return 1
}

# Clicks a toolbar button by its left edge: buttons are 40 x 40 at top 14.
click_button() {
  local window=$1 left=$2
  xdotool mousemove --window "$window" $((left + 20)) 34 click 1
  sleep 0.7
}

full() {
  start_xvfb 24
  (cd "$work" && exec env -u QT_QPA_PLATFORM "$binary" >"$work/out.log" 2>&1) &
  program_pid=$!
  sleep 1.5
  alive "showing the banner"
  shot banner

  local window
  window=$(main_window) || fail "no main window of 632 x 453 titled Prismela"
  sleep 0.5
  shot screen1

  local name left
  for entry in plageadd:76 lumino:123 soustractif:186 plagesous:232 peindre:298 nuancier:343 additif:28; do
    name=${entry%%:*}
    left=${entry##*:}
    click_button "$window" "$left"
    alive "entering screen $name"
    shot "screen-$name"
  done

  # The about box hides the main window until its big button is pressed.
  click_button "$window" 504
  alive "opening the about box"
  shot about
  xdotool key Return
  window=$(main_window) || fail "the main window did not come back after the about box"
  alive "closing the about box"

  click_button "$window" 578
  expect_clean_end
}

# The program's windows on show, one a line: id, size and the name that the
# window manager shows (its frames have none, its own window is "Openbox").
visible_windows() {
  local id name
  for id in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
    name=$(xprop -id "$id" _NET_WM_NAME 2>/dev/null | sed -n 's/^[^"]*"\(.*\)"$/\1/p')
    [ -n "$name" ] && [ "$name" != Openbox ] && echo "$id $(size_of "$id") $name"
  done
  return 0
}

# Waits for a window other than the main one, named $1; prints its id.
other_window() {
  local name=$1 line
  for _ in $(seq 50); do
    line=$(visible_windows | awk -v main="$window" -v name="$name" '$1 != main && substr($0, index($0, $3)) == name { print $1; exit }')
    [ -n "$line" ] && { echo "$line"; return 0; }
    sleep 0.1
  done
  return 1
}

# Waits until only the main window is on show.
only_main_window() {
  for _ in $(seq 50); do
    [ "$(visible_windows | awk -v main="$window" '$1 != main' | wc -l)" -eq 0 ] && return 0
    sleep 0.1
  done
  fail "a window stayed open: $(visible_windows)"
}

# What the drawing area shows, as a fingerprint.
drawing_area() {
  import -window "$window" -crop 480x385+0+68 +repage rgb:- | md5sum | cut -d' ' -f1
}

keys() {
  command -v openbox >/dev/null || { echo "missing openbox: skipped"; exit 77; }
  start_xvfb 24
  openbox >"$work/openbox.log" 2>&1 &
  local wm_pid=$!
  sleep 1
  (cd "$work" && exec env -u QT_QPA_PLATFORM "$binary" >"$work/out.log" 2>&1) &
  program_pid=$!
  # The banner comes first, named after the program in small letters.
  window=
  for _ in $(seq 20); do
    alive "showing the banner"
    window=$(main_window) && break
    sleep 0.5
  done
  [ -n "$window" ] || fail "no main window of 632 x 453 titled Prismela"
  sleep 0.5

  # The frame, not the window inside it, sits in the middle of the screen.
  local x y extents left right top bottom
  x=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ { print $4 }')
  y=$(xwininfo -id "$window" | awk '/Absolute upper-left Y/ { print $4 }')
  extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  read -r left right top bottom <<<"$extents"
  [ $(( (x - left) * 2 + 632 + left + right )) -eq 1280 ] || fail "frame not centred across: x=$x extents=$extents"
  [ $(( (y - top) * 2 + 453 + top + bottom )) -le 1025 ] && [ $(( (y - top) * 2 + 453 + top + bottom )) -ge 1023 ] ||
    fail "frame not centred down: y=$y extents=$extents"

  # Each screen by its key, from whatever has the focus; each looks its own.
  # Screen 1 is entered by its key first: from the first key on, the page
  # that a key enters shows the keyboard's focus frame.
  local n first seen=""
  xdotool key ctrl+1
  sleep 0.7
  first=$(drawing_area)
  for n in 2 3 4 5 6 7; do
    xdotool key "ctrl+$n"
    sleep 0.7
    alive "entering screen $n by its key"
    shot "keys-screen$n"
    local now
    now=$(drawing_area)
    case " $first $seen " in *" $now "*) fail "Ctrl+$n did not change the screen" ;; esac
    seen="$seen $now"
  done
  xdotool key ctrl+1
  sleep 0.7
  [ "$(drawing_area)" = "$first" ] || fail "Ctrl+1 did not bring the first screen back"

  # Print, cancelled in Qt's print dialog: no size dialog follows.
  xdotool key ctrl+p
  other_window "Imprimer" >/dev/null || fail "Ctrl+P opened no print dialog named Imprimer: $(visible_windows)"
  shot keys-print
  xdotool key Escape
  only_main_window

  # Copy: the message, closed with Enter; the titles carry nothing of Qt's.
  xdotool key ctrl+shift+c
  other_window "Prismela" >/dev/null || fail "Ctrl+Shift+C showed no message titled Prismela: $(visible_windows)"
  shot keys-copy
  xdotool key Return
  only_main_window
  if visible_windows | grep -q " — "; then fail "a title carries a suffix: $(visible_windows)"; fi

  # About: the main window hides until Enter closes the box.
  xdotool key F1
  for _ in $(seq 50); do
    [ "$(xwininfo -id "$window" | awk '/Map State/ { print $3 }')" = IsViewable ] || break
    sleep 0.1
  done
  [ "$(xwininfo -id "$window" | awk '/Map State/ { print $3 }')" = IsViewable ] && fail "F1 left the main window up"
  shot keys-about
  xdotool key Escape
  sleep 0.3
  alive "pressing Escape in the about box"
  xdotool key Return
  window=$(main_window) || fail "the main window did not come back after the about box"
  sleep 0.5

  xdotool key ctrl+q
  expect_clean_end
  kill "$wm_pid" 2>/dev/null || true
}

poor() {
  start_xvfb 8
  (cd "$work" && exec env -u QT_QPA_PLATFORM "$binary" >"$work/out.log" 2>&1) &
  program_pid=$!
  local notice=
  for _ in $(seq 100); do
    notice=$(xdotool search --onlyvisible --name '' 2>/dev/null | head -n1) && [ -n "$notice" ] && break
    sleep 0.1
  done
  [ -n "$notice" ] || fail "no refusal shown"
  sleep 0.3
  shot refusal
  for id in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
    [ "$(size_of "$id")" != "632x453" ] || fail "a main window appeared at 8 bits"
  done
  alive "showing the refusal"
  xdotool key Return
  expect_clean_end
}

"$mode"
echo "PASS: $mode"
