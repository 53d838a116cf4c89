#!/usr/bin/env bash
# A school's settings as the real program meets them: system files in two
# folders of XDG_CONFIG_DIRS, the user's file in XDG_CONFIG_HOME, options.
# Each case is judged by what the program does: the window's size, the
# screen it shows, what reaches the printer queue, the files it writes, how
# it ends, and what it says on standard error.
# Usage: school_settings.sh PROGRAM CLOSE_REQUEST [SHOTS]
set -euo pipefail

program=$1
close_request=$2
shots=${3:-}
for tool in Xvfb xdotool xwininfo xprop import compare convert; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
if [ -z "${PRISMELA_UNDER_XVFB:-}" ]; then
  PRISMELA_UNDER_XVFB=1 exec "$(dirname "${BASH_SOURCE[0]}")/private_x_server.sh" --screen 1600x1000x24 bash "$0" "$@"
fi
export QT_QPA_PLATFORM=xcb
[ -n "$shots" ] && mkdir -p "$shots"

work=$(mktemp -d)
source "$(dirname "${BASH_SOURCE[0]}")/school_run.sh"
sys1="$work/sys1" sys2="$work/sys2" user="$work/user"
export XDG_CONFIG_DIRS="$sys1:$sys2" XDG_CONFIG_HOME="$user"
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

# conf FOLDER "key=value;key=value": the file, its keys from line 2 on.
conf() {
  [ -n "$2" ] || return 0
  mkdir -p "$1/prismela"
  { echo "[General]"; tr ';' '\n' <<<"$2"; } >"$1/prismela/prismela.conf"
}

# start OPTIONS...: the program with the files as they are; sets pid and window.
start() {
  (cd "$work" && exec "$program" "$@" >"$work/out" 2>"$work/err") &
  pid=$!
  window=$(main_window_id) || { fail "no main window with $*: $(cat "$work/err")"; return 1; }
  sleep 1
  xdotool mousemove 1599 999
}

stop() {
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=
}

size_of() {
  xwininfo -id "$1" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'
}

# The drawing area as shown, at zoom 1, centred when the window is larger.
drawing() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  local dx=$(((WIDTH - 632) / 2)) dy=$(((HEIGHT - 453) / 2))
  import -window root -crop "480x385+$((X + dx))+$((Y + dy + 68))" +repage "$work/$1.png"
}

# The screen whose drawing area is shown, from the pictures of each screen;
# a slow machine is given a few seconds to paint it.
screen_shown() {
  local n
  for _ in 1 2 3 4 5; do
    drawing shown
    for n in 1 2 3 4 5 6 7; do
      [ "$(compare -metric AE "$work/shown.png" "$work/screen$n.png" null: 2>&1 || true)" = 0 ] && { echo "$n"; return; }
    done
    sleep 0.5
  done
  echo none
}

# The other windows of the program: its dialogs and message boxes.
dialogs() {
  xdotool search --onlyvisible --pid "$pid" --name '.' 2>/dev/null | grep -vx "$window" | wc -l
}

# ---- The screens, as a click on their buttons shows them --------------------

lefts=(28 76 123 186 232 298 343)
start
for n in 1 2 3 4 5 6 7; do
  xdotool mousemove --window "$window" $((lefts[n - 1] + 20)) 34 click 1
  xdotool mousemove 1599 999
  sleep 0.7
  drawing "screen$n"
done
[ "$(size_of "$window")" = 632x453 ] || fail "without settings the window is $(size_of "$window")"
xdotool key F11
sleep 1
[ "$(size_of "$window")" = 1600x1000 ] || fail "F11 leaves the window at $(size_of "$window")"
[ "$(screen_shown)" = 7 ] || fail "full screen by F11 does not show the chart centred"
[ -n "$shots" ] && import -window root "$shots/f11.png"
xdotool key F11
sleep 1
[ "$(size_of "$window")" = 632x453 ] || fail "F11 again leaves the window at $(size_of "$window")"
"$close_request" "$window"
ended "$pid"
[ "$code" = running ] || pid=
[ "$code" = 0 ] || fail "without settings the close button ends the program with $code"

# ---- The files laid over each other -----------------------------------------

# name | system 1 | system 2 | user | options | size | screen (- unchecked) | standard error (a pattern)
cases=(
  "defaults|||||632x453|1|^$"
  "system only|fullscreen=true;start-screen=7||||1600x1000|7|^$"
  "full screen at a zoom that does not fit|fullscreen=true;zoom=4||||1600x1000|-|agrandissement 4.*ne tient pas.*à 2"
  "user only|||start-screen=3||632x453|3|^$"
  "user over system|start-screen=3||start-screen=7||632x453|7|^$"
  "the first system folder wins|start-screen=7|start-screen=3||--zoom 1|632x453|7|^$"
  "command line over the user|||start-screen=7|--start-screen 2|632x453|2|^$"
  "no user settings|start-screen=2||start-screen=7|--no-user-settings|632x453|2|^$"
  "locked key against the user|start-screen=5;locked=start-screen||start-screen=7||632x453|5|verrouillé.*$user/prismela/prismela.conf, ligne 2"
  "locked key against the command line|zoom=1;locked=zoom, start-screen|start-screen=4||--zoom 2 --start-screen 6|632x453|4|verrouillé.*--zoom"
  "locks add up over the system folders|locked=start-screen|start-screen=3;locked=zoom;zoom=1|start-screen=7|--zoom 2|632x453|3|start-screen.*verrouillé.*ligne 2.*verrouillé.*--zoom"
  "bad value|zoom=9;start-screen=4||||632x453|4|$sys1/prismela/prismela.conf, ligne 2 : valeur incorrecte pour « zoom » : « 9 »"
  "unknown key|colour=red;start-screen=4||||632x453|4|$sys1/prismela/prismela.conf, ligne 2 : clé inconnue « colour »"
  "a user file that is a pipe|start-screen=6||pipe||632x453|6|$user/prismela/prismela.conf"
)
if [ "$(id -u)" != 0 ]; then
  cases+=("a user file without the right to read it|start-screen=6||no right||632x453|6|$user/prismela/prismela.conf")
fi
for row in "${cases[@]}"; do
  IFS='|' read -r name system1 system2 own options size screen said <<<"$row"
  rm -rf "$sys1" "$sys2" "$user"
  conf "$sys1" "$system1"
  conf "$sys2" "$system2"
  case $own in
  pipe) mkdir -p "$user/prismela" && mkfifo "$user/prismela/prismela.conf" ;;
  "no right") conf "$user" "start-screen=2" && chmod 000 "$user/prismela/prismela.conf" ;;
  *) conf "$user" "$own" ;;
  esac
  # shellcheck disable=SC2086 # the options are a few words
  start $options || continue
  [ "$(size_of "$window")" = "$size" ] || fail "$name: the window is $(size_of "$window"), not $size"
  if [ "$screen" != - ]; then
    shown=$(screen_shown)
    [ "$shown" = "$screen" ] || fail "$name: screen $shown is shown, not $screen"
  fi
  [[ $(tr '\n' ' ' <"$work/err" | sed 's/ $//') =~ $said ]] || fail "$name: standard error says: $(cat "$work/err")"
  stop
  echo "ok: $name"
done
rm -rf "$sys1" "$sys2" "$user"

# ---- Quitting ---------------------------------------------------------------

conf "$sys1" "allow-quit=false;teacher-key=Ctrl+Shift+F12;fullscreen=true"
start
hints=$(xprop -id "$window" _MOTIF_WM_HINTS)
# The second number lists the window's functions; 32 is closing it.
functions=$(sed -n 's/.*= \(0x[0-9a-f]*\), \(0x[0-9a-f]*\),.*/\2/p' <<<"$hints")
[ -n "$functions" ] && [ $((functions & 32)) = 0 ] || fail "quitting off, the window still offers to close: $hints"
xdotool key ctrl+q
"$close_request" "$window"
xdotool key F11
sleep 1
[ "$(size_of "$window")" = 1600x1000 ] || fail "quitting off, F11 left full screen"
[ -n "$shots" ] && import -window root "$shots/quit-locked.png"
kill -0 "$pid" 2>/dev/null || fail "quitting off, Ctrl+Q or the close request ended the program"
xdotool key ctrl+shift+F12
ended "$pid"
[ "$code" = running ] || pid=
[ "$code" = 0 ] || fail "the teacher's key ends the program with $code, not 0"
echo "ok: quitting off, the teacher's key quits"
rm -rf "$sys1"

# ---- Saving and opening -----------------------------------------------------

convert -size 477x286 xc:black -fill white -draw "rectangle 100,100 300,200" -monochrome "$work/page.png"
mkdir -p "$work/saves"
conf "$sys1" "save-folder=$work/saves"
start page.png
[ "$(screen_shown)" = none ] && [ "$(convert "$work/shown.png" -format '%[fx:int(255*p{40,40}.r)]' info:)" = 0 ] ||
  fail "prismela page.png does not show the page"
xdotool key ctrl+s
dialog_over "$window" || fail "Ctrl+S showed no dialog"
sleep 1
xdotool key Return
for _ in $(seq 1 20); do [ -s "$work/saves/coloriage.png" ] && break; sleep 0.5; done
[ -s "$work/saves/coloriage.png" ] || fail "Ctrl+S wrote nothing in the save folder: $(ls "$work/saves")"
stop
echo "ok: the page given at start, saved in the school's folder"

# The open dialog starts in the school's folder: a name typed alone is found there.
mkdir -p "$work/pages"
mv "$work/page.png" "$work/pages/page.png"
conf "$sys1" "pictures=$work/pages"
start
xdotool key ctrl+6
sleep 0.7
xdotool mousemove --window "$window" $((480 + 75)) $((68 + 337)) click 1
dialog_over "$window" || fail "« Chager une image » showed no dialog"
sleep 1
xdotool type page.png
xdotool key Return
sleep 1.5
[ "$(screen_shown)" = none ] && [ "$(convert "$work/shown.png" -format '%[fx:int(255*p{40,40}.r)]' info:)" = 0 ] ||
  fail "the open dialog did not start in the pictures folder"
stop
mv "$work/pages/page.png" "$work/page.png"
echo "ok: the open dialog starts in the school's pictures folder"

rm -rf "$work/saves"/*
conf "$sys1" "save-folder=$work/saves;allow-save=false;allow-open=false"
start page.png
[ "$(screen_shown)" = 1 ] || fail "opening off, the page given at start was opened"
grep -q "page.png" "$work/err" || fail "opening off, nothing says that page.png was left: $(cat "$work/err")"
xdotool key ctrl+6
sleep 0.7
xdotool key ctrl+s
sleep 1.5
[ "$(dialogs)" = 0 ] || fail "saving off, Ctrl+S opened a dialog"
xdotool mousemove --window "$window" $((480 + 75)) $((68 + 337)) click 1
sleep 1.5
[ "$(dialogs)" = 0 ] || fail "opening off, « Chager une image » opened a dialog"
[ -n "$shots" ] && import -window root "$shots/save-open-off.png"
[ -z "$(ls "$work/saves")" ] || fail "saving off, a file was written"
stop
echo "ok: saving and opening off"
rm -rf "$sys1"

# ---- Printing ---------------------------------------------------------------

queue=PrismelaPDF
if command -v lpstat >/dev/null && lpstat -p "$queue" >/dev/null 2>&1; then
  # Jobs under a name of this run alone: other runs print on the same queue.
  export PRINTER=$queue CUPS_USER="school$$"
  jobs_of_this_run() { lpstat -W all -o "$queue" 2>/dev/null | awk -v me="$CUPS_USER" '$2 == me' | wc -l; }
  # With no window manager to hand the keyboard back after a dialog, a click
  # between the toolbar's buttons first.
  print_now() {
    xdotool mousemove --window "$window" 399 34 click 1
    sleep 0.3
    xdotool key ctrl+p
    sleep 1.5
  }

  conf "$sys1" "allow-print=false"
  start
  print_now
  [ "$(dialogs)" = 0 ] || fail "printing off, Ctrl+P opened a dialog"
  [ -n "$shots" ] && import -window root "$shots/print-off.png"
  stop
  [ "$(jobs_of_this_run)" = 0 ] || fail "printing off, a job reached the queue"

  conf "$sys1" "print-delay=600"
  start
  print_now
  dialog_over "$window" || fail "Ctrl+P showed no print dialog"
  xdotool key Return
  sleep 1.5
  dialog_over "$window" || fail "no size dialog after the print dialog"
  xdotool key Return
  for _ in $(seq 1 60); do [ "$(jobs_of_this_run)" = 1 ] && break; sleep 0.5; done
  [ "$(jobs_of_this_run)" = 1 ] || fail "the first print did not reach the queue"
  print_now
  [ "$(dialogs)" = 1 ] || fail "a print asked too soon shows $(dialogs) windows, not one message"
  [ -n "$shots" ] && import -window root "$shots/print-wait.png"
  xdotool key Return
  sleep 2
  [ "$(jobs_of_this_run)" = 1 ] || fail "a print asked too soon reached the queue"
  stop
  echo "ok: printing off, and the wait between prints"
else
  echo "no CUPS queue $queue: the printing cases are left out"
fi

[ "$failures" = 0 ] || exit 1
echo "school settings: every case as set"
