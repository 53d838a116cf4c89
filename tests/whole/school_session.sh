#!/usr/bin/env bash
# The program in a school's session, under a private X server.
#   read-only HOME  the home folder cannot be written: the program starts,
#                   and under strace it opens nothing to write, makes,
#                   renames and removes nothing outside /dev and /proc, but
#                   the picture the pupil saves
#   single window   on a session bus, with single-window set: a second start
#                   raises the running window and ends with 0, and a start
#                   with a page shows the page on the running paint screen;
#                   beside a window that does not answer, or without a bus,
#                   a start has a window of its own
# Usage: school_session.sh PROGRAM [SHOTS]
set -euo pipefail

program=$(readlink -f "$1")
shots=${2:-}
for tool in Xvfb xdotool xwininfo xmessage import convert compare strace dbus-run-session; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
if [ -z "${PRISMELA_UNDER_XVFB:-}" ]; then
  PRISMELA_UNDER_XVFB=1 exec dbus-run-session -- "$(dirname "${BASH_SOURCE[0]}")/private_x_server.sh" bash "$0" "$@"
fi
export QT_QPA_PLATFORM=xcb
[ -n "$shots" ] && mkdir -p "$shots"

work=$(mktemp -d)
source "$(dirname "${BASH_SOURCE[0]}")/school_run.sh"
export XDG_CONFIG_DIRS="$work/system"
mkdir -p "$work/saves" "$work/system/prismela"
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; chmod -R u+w "$work"; rm -rf "$work"' EXIT

# Keys reach the window: with no window manager to hand the keyboard back
# after a dialog, a click between the toolbar's buttons first.
keys() {
  xdotool mousemove --window "$1" 399 34 click 1
  shift
  local key
  for key in "$@"; do
    xdotool key "$key"
    sleep 1
  done
}

# ---- A read-only home folder, under strace --------------------------------------

echo "save-folder=$work/saves" >"$work/system/prismela/prismela.conf"
chmod -R a-w "$HOME"
traced="$work/trace"
# LeakSanitizer, in a sanitizer build, cannot run under a tracer.
(cd "$HOME" && ASAN_OPTIONS="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0" exec strace -f -qq -o "$traced" \
  -e trace=open,openat,openat2,creat,truncate,mkdir,mkdirat,rename,renameat,renameat2,unlink,unlinkat,rmdir,link,linkat,symlink,symlinkat \
  "$program" >"$work/out" 2>&1) &
pids+=($!)
window=$(main_window_id) || fail "with a read-only home, no main window: $(cat "$work/out")"
if [ -n "$window" ]; then
  sleep 1
  keys "$window" ctrl+6 ctrl+s
  dialog_over "$window" || fail "with a read-only home, Ctrl+S showed no dialog"
  sleep 1
  xdotool key Return
  for _ in $(seq 1 20); do [ -s "$work/saves/coloriage.png" ] && break; sleep 0.5; done
  [ -s "$work/saves/coloriage.png" ] || fail "with a read-only home, Ctrl+S saved nothing in $work/saves"
  keys "$window" ctrl+q
  ended "${pids[-1]}"
  [ "$code" = 0 ] || fail "with a read-only home, the program ended with $code: $(tail -n 20 "$work/out")"
  # What may change something: an open to write or create, a new, moved or
  # removed name. The saved picture is written beside its name and moved
  # onto it; a folder that exists already makes mkdir fail and changes nothing.
  writes=$(grep -E 'O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_TMPFILE|(creat|truncate|mkdir|mkdirat|rename|renameat2?|unlink|unlinkat|rmdir|link|linkat|symlink|symlinkat)\(' "$traced" |
    grep -vE '"/(dev|proc)/' | grep -vE "\"$work/saves(/\.?coloriage\.png[^\"]*)?\"" |
    grep -vE 'mkdir(at)?\(.* = -1 EEXIST' || true)
  [ -z "$writes" ] || fail "with a read-only home, the program tried to change files: $writes"
  echo "ok: a read-only home folder, nothing written but the saved picture"
fi
chmod -R u+w "$HOME"

# ---- One window per session --------------------------------------------------------

echo "single-window=true" >"$work/system/prismela/prismela.conf"
convert -size 477x286 xc:black -fill white -draw "rectangle 100,100 300,200" -monochrome "$work/page.png"
(cd "$work" && exec "$program" >"$work/first" 2>&1) &
first=$!
pids+=("$first")
window=$(main_window_id) || fail "single window: no main window: $(cat "$work/first")"
sleep 1
# Another window over the program's.
xmessage -geometry 1280x1024+0+0 "par-dessus" &
pids+=($!)
sleep 1
other=$(xdotool search --onlyvisible --class Xmessage | head -n 1)
# Whether the program's window is over the other: xwininfo lists the root's
# children from the top down.
program_on_top() {
  local id
  for id in $(xwininfo -root -children | awk '/^ +0x/ { print $1 }'); do
    id=$(printf '%d' "$id")
    [ "$id" = "$window" ] && return 0
    [ "$id" = "$other" ] && return 1
  done
  return 1
}
[ -n "$other" ] && ! program_on_top || fail "single window: the other window is not over the program's"

code=0
timeout 20 "$program" --zoom 2 >"$work/second" 2>&1 || code=$?
[ "$code" = 0 ] || fail "single window: the second start ended with $code: $(cat "$work/second")"
grep -q "déjà ouvert" "$work/second" || fail "single window: the second start says nothing of its options: $(cat "$work/second")"
for _ in $(seq 1 20); do program_on_top && break; sleep 0.5; done
program_on_top || fail "single window: the running window was not raised"
[ "$(xdotool search --onlyvisible --name '^Prismela$' | wc -l)" = 1 ] || fail "single window: two main windows"

code=0
(cd "$work" && timeout 20 "$program" page.png >"$work/third" 2>&1) || code=$?
[ "$code" = 0 ] || fail "single window: prismela page.png ended with $code: $(cat "$work/third")"
sleep 1.5
eval "$(xdotool getwindowgeometry --shell "$window")"
import -window root -crop "480x385+$X+$((Y + 68))" +repage "$work/shown.png"
[ -n "$shots" ] && cp "$work/shown.png" "$shots/page-passed-on.png"
[ "$(convert "$work/shown.png" -format '%[fx:int(255*p{40,40}.r)] %[fx:int(255*p{240,170}.r)]' info:)" = "0 255" ] ||
  fail "single window: the page passed on is not on the paint screen"
kill -0 "$first" 2>/dev/null || fail "single window: the running program ended"
echo "ok: a second start raises the running window, a page passed on is shown"

# A running window that does not answer within two seconds: the new start is
# on its own, with a window of its own.
kill -STOP "$first"
(cd "$work" && exec "$program" >"$work/fourth" 2>&1) &
pids+=($!)
sleep 4
kill -CONT "$first"
windows=0
for _ in $(seq 1 20); do
  windows=$(xdotool search --onlyvisible --name '^Prismela$' 2>/dev/null | wc -l || true)
  [ "$windows" = 2 ] && break
  sleep 0.5
done
[ "$windows" = 2 ] || fail "single window: a start beside a window that does not answer has no window: $(cat "$work/fourth")"
kill "$first" "${pids[-1]}" 2>/dev/null || true
echo "ok: beside a window that does not answer, a start has its own"

# Without a session bus, each start has its own window.
for _ in 1 2; do
  (cd "$work" && DBUS_SESSION_BUS_ADDRESS= exec env -u DBUS_SESSION_BUS_ADDRESS "$program" >/dev/null 2>&1) &
  pids+=($!)
done
for _ in $(seq 1 40); do
  windows=$(xdotool search --onlyvisible --name '^Prismela$' 2>/dev/null | wc -l || true)
  [ "$windows" = 2 ] && break
  sleep 0.5
done
[ "$windows" = 2 ] || fail "single window: without a session bus, $windows windows for two starts"
echo "ok: without a session bus, each start has its own window"

[ "$failures" = 0 ] || exit 1
echo "school session: as set"
