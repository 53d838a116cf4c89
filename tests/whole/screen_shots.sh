#!/usr/bin/env bash
# Takes the pictures a pupil sees, each window on its own, under a private X
# server: the seven screens, the about box and the print form (its print
# dialog accepted, the form then cancelled), as SHOTS/<name>.png. Made on two
# releases, they compare pixel for pixel (compare -metric AE).
# Usage: screen_shots.sh PROGRAM SHOTS
set -euo pipefail

program=$(readlink -f "$1")
shots=$2
for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 1; }
done
if [ -z "${PRISMELA_UNDER_XVFB:-}" ]; then
  PRISMELA_UNDER_XVFB=1 exec "$(dirname "${BASH_SOURCE[0]}")/private_x_server.sh" bash "$0" "$@"
fi
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 PRINTER=PrismelaPDF
mkdir -p "$shots"
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
(cd "$work" && exec "$program" >"$work/out.log" 2>&1) &
pid=$!

here=$(dirname "${BASH_SOURCE[0]}")
source "$here/main_window.sh"
source "$here/keyboard.sh"
window=$(main_window_id) || { echo "no main window" >&2; exit 1; }
sleep 1

# A toolbar button by its left edge, then the pointer away from the window.
click() {
  xdotool mousemove --window "$window" $(($1 + 20)) 34 click 1
  xdotool mousemove 1270 1010
  sleep 1
}
for entry in additif:28 plageadd:76 lumino:123 soustractif:186 plagesous:232 peindre:298 nuancier:343; do
  click "${entry##*:}"
  import -window "$window" "$shots/screen-${entry%%:*}.png"
done

click 504
dialog_has_keyboard "$window" prismela
sleep 0.5
import -window "$(keyboard_window)" "$shots/about.png"
xdotool key Return
window=$(main_window_id)
sleep 1

click 415
dialog_has_keyboard "$window" Imprimer
xdotool key Return
dialog_has_keyboard "$window" "Prismela: impression"
sleep 0.5
import -window "$(keyboard_window)" "$shots/print-form.png"
xdotool key Escape
sleep 0.5
kill "$pid"
echo "shots in $shots: $(ls "$shots" | tr '\n' ' ')"
