#!/usr/bin/env bash
# Runs the built program as a pupil would, under a private X server.
#   whole_program.sh full  BINARY [SHOTS]  24 bits: every screen, the about box, quit
#   whole_program.sh poor  BINARY [SHOTS]   8 bits: the refusal, then the end
#   whole_program.sh keys  BINARY [SHOTS]  under a window manager, keys only:
#                                           every screen, print, copy, about, quit
#   whole_program.sh quitting BINARY [SHOTS]  under a window manager: every way
#                                           out asks once the clown is coloured
#   whole_program.sh leftovers BINARY [SHOTS]  killed with SIGKILL after both
#                                           file dialogs: nothing new in the
#                                           temporary, home or runtime folder
#   whole_program.sh zoomfit BINARY [SHOTS]   1920 x 1080 under a window manager:
#                                           --zoom 3 top-left with a warning,
#                                           --zoom auto centred at 2
# Screenshots go to SHOTS when it is given. Exit 77 means "skipped".
set -euo pipefail

mode=$1
binary=$2
shots=${3:-}

for tool in Xvfb xdotool xwininfo xdpyinfo; do
  command -v "$tool" >/dev/null || { echo "missing $tool: skipped"; exit 77; }
done
[ -n "$shots" ] && mkdir -p "$shots"
source "$(dirname "${BASH_SOURCE[0]}")/keyboard.sh"
source "$(dirname "${BASH_SOURCE[0]}")/main_window.sh"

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

# An X server on the first free display, of depth $1 and size $2.
start_xvfb() {
  start_private_xvfb "$work" "${2:-1280x1024}x$1" || fail "no X server"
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
  dialog_has_keyboard "$window" prismela || fail "the about box did not take the keyboard"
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

# Waits (30 s at most: a loaded machine, the sanitizers) for a window other
# than the main one, named $1; prints its id.
other_window() {
  local name=$1 line
  for _ in $(seq 300); do
    line=$(visible_windows | awk -v main="$window" -v name="$name" '$1 != main && substr($0, index($0, $3)) == name { print $1; exit }')
    [ -n "$line" ] && { echo "$line"; return 0; }
    sleep 0.1
  done
  return 1
}

# Waits until only the main window is on show.
only_main_window() {
  for _ in $(seq 300); do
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
  dialog_has_keyboard "$window" Imprimer || fail "the print dialog did not take the keyboard"
  shot keys-print
  xdotool key Escape
  only_main_window
  window_has_keyboard "$window" || fail "the main window did not get the keyboard back from the print dialog"

  # Copy: the message, closed with Enter; the titles carry nothing of Qt's.
  xdotool key ctrl+shift+c
  other_window "Prismela" >/dev/null || fail "Ctrl+Shift+C showed no message titled Prismela: $(visible_windows)"
  dialog_has_keyboard "$window" Prismela || fail "the copy's message did not take the keyboard"
  shot keys-copy
  xdotool key Return
  only_main_window
  window_has_keyboard "$window" || fail "the main window did not get the keyboard back from the message"
  if visible_windows | grep -q " — "; then fail "a title carries a suffix: $(visible_windows)"; fi

  # About: the main window hides until Enter closes the box.
  xdotool key F1
  for _ in $(seq 50); do
    [ "$(xwininfo -id "$window" | awk '/Map State/ { print $3 }')" = IsViewable ] || break
    sleep 0.1
  done
  [ "$(xwininfo -id "$window" | awk '/Map State/ { print $3 }')" = IsViewable ] && fail "F1 left the main window up"
  dialog_has_keyboard "$window" prismela || fail "the about box did not take the keyboard"
  shot keys-about
  xdotool key Escape
  sleep 0.3
  alive "pressing Escape in the about box"
  xdotool key Return
  window=$(main_window) || fail "the main window did not come back after the about box"
  window_has_keyboard "$window" || fail "the main window did not get the keyboard back from the about box"

  xdotool key ctrl+q
  expect_clean_end
  kill "$wm_pid" 2>/dev/null || true
}

# Starts the program and waits for its main window; sets program_pid and window.
start_program() {
  (cd "$work" && exec env -u QT_QPA_PLATFORM "$binary" "$@" >"$work/out.log" 2>&1) &
  program_pid=$!
  # Found as soon as it is mapped, perhaps before it has its size: asked again.
  window=
  for _ in $(seq 20); do
    alive "starting"
    window=$(main_window) && break
    sleep 0.5
  done
  [ -n "$window" ] || fail "no main window of 632 x 453 titled Prismela"
  sleep 0.5
}

# Pot 1 (red) poured into the first balloon of the clown, on the paint screen.
colour_a_balloon() {
  xdotool key ctrl+6
  sleep 0.7
  xdotool mousemove --window "$window" 45 $((68 + 300)) click 1
  sleep 0.3
  xdotool mousemove --window "$window" 110 $((68 + 40)) click 1
  sleep 0.3
  xdotool mousemove --window "$window" 240 $((68 + 375))
  [ "$(balloon)" = fe0101 ] || fail "the balloon was not coloured: $(balloon)"
}

balloon() {
  import -window "$window" -crop 1x1+110+$((68 + 40)) -depth 8 txt:- | sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tr A-F a-f
}

# Waits for the question asked before quitting; fails when none comes.
question() {
  other_window "Prismela" >/dev/null || fail "$1 asked nothing: $(visible_windows)"
  dialog_has_keyboard "$window" Prismela || fail "$1: the question did not take the keyboard"
}

# Until the save dialog, in the question's place, has the keyboard (thirty
# seconds at most): a window other than the main one and not the question.
save_dialog_has_keyboard() {
  local id name
  for _ in $(seq 300); do
    id=$(keyboard_window)
    name=$(xdotool getwindowname "$id" 2>/dev/null || true)
    [ -n "$id" ] && [ "$id" != "$window" ] && [ -n "$name" ] && [ "$name" != Prismela ] && return 0
    sleep 0.1
  done
  return 1
}

quitting() {
  command -v openbox >/dev/null || { echo "missing openbox: skipped"; exit 77; }
  command -v import >/dev/null || { echo "missing import: skipped"; exit 77; }
  start_xvfb 24
  openbox >"$work/openbox.log" 2>&1 &
  local wm_pid=$!
  sleep 1

  # Nothing to lose: Ctrl+Q ends the program at once.
  start_program
  xdotool key ctrl+q
  expect_clean_end
  echo "a fresh start quits unasked"

  start_program
  colour_a_balloon
  shot quit-coloured
  xdotool key ctrl+q
  question "Ctrl+Q after a colouring"
  shot quit-question
  # Rester (Escape): the window and the colouring stay.
  xdotool key Escape
  only_main_window
  alive "staying after the question"
  [ "$(balloon)" = fe0101 ] || fail "the colouring did not stay: $(balloon)"
  echo "Ctrl+Q asks; staying keeps the window and the colouring"

  # The toolbar's button and the window manager's close (Alt+F4) ask alike.
  click_button "$window" 578
  question "the toolbar's Quitter"
  xdotool key Escape
  only_main_window
  xdotool key alt+F4
  question "the window manager's close"
  shot quit-question-wm
  # Enregistrer opens the save dialog; cancelled, the program stays.
  xdotool key alt+e
  save_dialog_has_keyboard || fail "Enregistrer did not open the save dialog: $(visible_windows)"
  [ "$(visible_windows | awk -v main="$window" '$1 != main' | wc -l)" -eq 1 ] ||
    fail "Enregistrer did not open the save dialog in the question's place: $(visible_windows)"
  shot quit-save-dialog
  xdotool key Escape
  only_main_window
  alive "cancelling the save asked for by the question"
  echo "the toolbar and the window manager ask; a cancelled save stays"

  xdotool key ctrl+q
  question "Ctrl+Q again"
  xdotool key alt+q
  expect_clean_end
  echo "quitting without saving ends with exit code 0"

  # Enregistrer, the file written: the program ends, the colouring saved.
  start_program
  colour_a_balloon
  xdotool key ctrl+q
  question "Ctrl+Q after a colouring"
  xdotool key alt+e
  save_dialog_has_keyboard || fail "Enregistrer did not open the save dialog after a colouring"
  local saved="$work/coloriage-quitte.png"
  xdotool key ctrl+a
  xdotool type --delay 20 "$saved"
  xdotool key Return
  expect_clean_end
  [ "$(convert "$saved" -format '%[hex:p{110,40}]' info: | cut -c1-6)" = FE0101 ] ||
    fail "the colouring saved on the way out is not the one shown"
  echo "saving from the question writes the colouring, then ends with exit code 0"

  # SIGTERM asks nothing and ends cleanly.
  start_program
  colour_a_balloon
  kill -TERM "$program_pid"
  expect_clean_end
  echo "SIGTERM ends a coloured session unasked, exit code 0"
  kill "$wm_pid" 2>/dev/null || true
}

# Every file and folder under the folders the program may write to.
private_folders() {
  find "$HOME" "$TMPDIR" "$XDG_RUNTIME_DIR" | sort
}

leftovers() {
  command -v import >/dev/null || { echo "missing import: skipped"; exit 77; }
  start_xvfb 24
  # Folders of the test's own, as a desktop session gives them.
  export HOME="$work/home" TMPDIR="$work/tmp" XDG_RUNTIME_DIR="$work/runtime"
  unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME
  mkdir -p "$HOME" "$TMPDIR" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  private_folders >"$work/before"

  start_program
  xdotool key ctrl+6
  sleep 0.7
  # "Chager une image" on the side page opens the open dialog, Ctrl+S the save dialog.
  xdotool mousemove --window "$window" $((480 + 76)) $((68 + 337)) click 1
  sleep 1.5
  [ "$(xdotool search --onlyvisible --name '' 2>/dev/null | wc -l)" -gt 1 ] || fail "no open dialog"
  shot leftovers-open-dialog
  xdotool key Escape
  sleep 0.5
  xdotool mousemove --window "$window" 240 $((68 + 375)) click 1
  xdotool key ctrl+s
  sleep 1.5
  shot leftovers-save-dialog
  xdotool key Escape
  sleep 0.5
  alive "using the file dialogs"

  kill -KILL "$program_pid"
  wait "$program_pid" 2>/dev/null || true
  program_pid=
  private_folders >"$work/after"
  local left
  left=$(comm -13 "$work/before" "$work/after")
  [ -z "$left" ] || fail "left behind after SIGKILL: $left"
  echo "nothing left behind in the temporary, home or runtime folder after SIGKILL"
}

# The window of the given size titled Prismela, within 30 s; prints its id.
# A window can show before it takes its size (the banner, or the main window
# before the window manager's answer): it is asked again until then.
window_of_size() {
  local id deadline=$((SECONDS + 30))
  while [ "$SECONDS" -lt "$deadline" ]; do
    for id in $(xdotool search --onlyvisible --name '^Prismela$' 2>/dev/null); do
      [ "$(size_of "$id")" = "$1" ] && { echo "$id"; return 0; }
    done
    sleep 0.2
  done
  return 1
}

# Where the frame of a window is: its left and top edges, and its extents.
frame_of() {
  local x y
  x=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ { print $4 }')
  y=$(xwininfo -id "$1" | awk '/Absolute upper-left Y/ { print $4 }')
  read -r left right top bottom <<<"$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')"
  frame_x=$((x - left))
  frame_y=$((y - top))
  client_y=$y
}

zoomfit() {
  command -v openbox >/dev/null || { echo "missing openbox: skipped"; exit 77; }
  start_xvfb 24 1920x1080
  openbox >"$work/openbox.log" 2>&1 &
  local wm_pid=$!
  sleep 1

  # 3 x 632 x 453 and a frame do not fit 1080 rows: honoured, top-left, told.
  (cd "$work" && exec env -u QT_QPA_PLATFORM "$binary" --zoom 3 >"$work/out.log" 2>"$work/err.log") &
  program_pid=$!
  window=$(window_of_size 1896x1359) || fail "no main window of 1896 x 1359 at --zoom 3"
  sleep 1.5
  shot zoomfit-3
  frame_of "$window"
  [ "$frame_x" -eq 0 ] && [ "$frame_y" -eq 0 ] || fail "--zoom 3: the frame is at ($frame_x, $frame_y), not top-left"
  [ $((client_y + 68 * 3)) -le 1080 ] || fail "--zoom 3: the toolbar ends below the screen, at row $((client_y + 204))"
  grep -q "Le plus grand agrandissement qui y tient est 2 (--zoom 2)" "$work/err.log" ||
    fail "--zoom 3: no warning naming 2 on standard error: $(cat "$work/err.log")"
  echo "--zoom 3: frame top-left, title bar at row $frame_y, toolbar down to row $((client_y + 204)); $(grep agrandi "$work/err.log")"
  xdotool key ctrl+q
  expect_clean_end

  # --zoom auto picks 2, which fits: centred as ever, nothing told.
  (cd "$work" && exec env -u QT_QPA_PLATFORM "$binary" --zoom auto >"$work/out.log" 2>"$work/err.log") &
  program_pid=$!
  window=$(window_of_size 1264x906) || fail "no main window of 1264 x 906 at --zoom auto"
  sleep 1.5
  shot zoomfit-auto
  frame_of "$window"
  [ $((frame_x * 2 + 1264 + left + right)) -eq 1920 ] || fail "--zoom auto: frame not centred across: x=$frame_x"
  [ $((frame_y * 2 + 906 + top + bottom)) -ge 1079 ] && [ $((frame_y * 2 + 906 + top + bottom)) -le 1081 ] ||
    fail "--zoom auto: frame not centred down: y=$frame_y"
  grep -q agrandi "$work/err.log" && fail "--zoom auto warned: $(cat "$work/err.log")"
  echo "--zoom auto: 2, centred, no warning"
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
