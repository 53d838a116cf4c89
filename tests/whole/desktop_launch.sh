#!/usr/bin/env bash
# The program as a desktop starts it: gio launches the menu entry, which runs
# the command of its Exec line. On the paint screen the clown must be shown as
# drawn, a print must reach the CUPS queue PrismelaPDF and a copy must reach
# the clipboard.
# Usage: desktop_launch.sh DESKTOP_FILE [PROGRAM]
#   PROGRAM, when given, stands for the entry's command (the build's program).
# Exit 77 means "skipped".
set -euo pipefail

entry=$1
program=${2:-}
queue=PrismelaPDF
for tool in Xvfb gio xdotool xprop xclip import compare convert pdfinfo pdftoppm lpstat; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
lpstat -p "$queue" >/dev/null 2>&1 || { echo "SKIP: no CUPS queue $queue (tests/output/cups-setup.sh makes it)"; exit 77; }
if [ -z "${PRISMELA_UNDER_XVFB:-}" ]; then
  PRISMELA_UNDER_XVFB=1 exec "$(dirname "${BASH_SOURCE[0]}")/private_x_server.sh" bash "$0" "$@"
fi
export QT_QPA_PLATFORM=xcb
# The queue the print dialog offers first.
export PRINTER=$queue

work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

command_of() {
  sed -n '/^\[Desktop Entry\]/,/^\[/ s/^Exec=\([^ ]*\).*/\1/p' "$1"
}
launcher="$work/$(basename "$entry")"
if [ -n "$program" ]; then
  sed "s|^Exec=[^ ]*|Exec=$program|" "$entry" >"$launcher"
else
  cp "$entry" "$launcher"
fi
binary=$(readlink -f "$(command -v "$(command_of "$launcher")")")
gio launch "$launcher"

source "$(dirname "${BASH_SOURCE[0]}")/main_window.sh"
source "$(dirname "${BASH_SOURCE[0]}")/keyboard.sh"
window=$(main_window_id) || { echo "FAIL: no main window after launching $entry"; exit 1; }
pid=$(xdotool getwindowpid "$window")
[ "$(readlink -f "/proc/$pid/exe")" = "$binary" ] || fail "the window belongs to $(readlink -f "/proc/$pid/exe"), not $binary"
# The desktop tells the program's windows by their class.
class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*= ".*", "\(.*\)"$/\1/p')
wanted=$(sed -n 's/^StartupWMClass=//p' "$launcher")
[ "$class" = "$wanted" ] || fail "the window's class is $class, the entry's StartupWMClass $wanted"
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y of the client area

# A toolbar button by its left edge: 40 pixels square, 14 from the top.
click() {
  xdotool mousemove --window "$window" $(($1 + 20)) 34 click 1
  xdotool mousemove 1270 1010
  sleep 1.5
}

# The paint screen: the clown from beside the program, unscaled at (2, 2) of
# the 480 x 385 drawing area under the 68-pixel toolbar; inside its frame
# every pixel is the file's.
click 298
import -window root -crop "475x284+$((X + 3))+$((Y + 71))" +repage "$work/shown.png"
differ=$(compare -metric AE "$work/shown.png" "$(dirname "$binary")/clown.bmp[475x284+1+1]" null: 2>&1 || true)
[ "$differ" = 0 ] && echo "paint screen: the clown is shown" || fail "paint screen: $differ pixels differ from clown.bmp"

# Printed on the queue: the print dialog, then the size dialog, both accepted.
# The job is ours by its title, "Prismela - Peindre une image", which starts
# the name cups-pdf gives the file, and by its number, which ends it: another
# run printing meanwhile is never taken for this one.
spool="/var/spool/cups-pdf/$(id -un)"
last_job() {
  lpstat -W all -o "$queue" 2>/dev/null | sed -n "s/^$queue-\([0-9]*\) .*/\1/p" | sort -n | tail -n 1
}
before=$(last_job)
before=${before:-0}
click 415
dialog_has_keyboard "$window" Imprimer || fail "the print dialog did not take the keyboard"
xdotool key Return
dialog_has_keyboard "$window" "Prismela: impression" || fail "the print form did not take the keyboard"
xdotool key Return
printed=
for _ in $(seq 1 120); do
  for pdf in "$spool"/Prismela_-_Peindre_une_image*-job_*.pdf; do
    job=${pdf##*-job_}
    job=${job%.pdf}
    [ -e "$pdf" ] && [ "$job" -gt "$before" ] && pdfinfo "$pdf" >/dev/null 2>&1 && printed=$pdf
  done
  [ -n "$printed" ] && break
  sleep 0.5
done
if [ -z "$printed" ]; then
  fail "no document reached the queue $queue"
else
  pages=$(pdfinfo "$printed" | awk '/^Pages:/ { print $2 }')
  pdftoppm -r 30 -png -singlefile "$printed" "$work/page"
  ink=$(convert "$work/page.png" -format '%[fx:minima.r]' info:)
  [ "$pages" = 1 ] && [ "$ink" = 0 ] && echo "printed: $printed" || fail "the printed document has $pages pages, darkest red $ink"
fi

# Copied: the confirmation dismissed, the clipboard holds the drawing area.
import -window root -crop "480x385+$X+$((Y + 68))" +repage "$work/screen.png"
click 460
dialog_has_keyboard "$window" Prismela || fail "the copy's message did not take the keyboard"
xdotool key Return
sleep 0.5
if xclip -selection clipboard -t image/png -o >"$work/copy.png" 2>/dev/null; then
  differ=$(compare -metric AE "$work/copy.png" "$work/screen.png" null: 2>&1 || true)
  [ "$differ" = 0 ] && echo "copied: the clipboard holds the paint screen" || fail "the copy differs from the screen in $differ pixels"
else
  fail "no picture on the clipboard"
fi

[ "$failures" = 0 ] || exit 1
echo "desktop launch: shown, printed and copied"
