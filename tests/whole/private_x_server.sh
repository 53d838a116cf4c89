#!/usr/bin/env bash
# Runs a command on a private X server, 1280 x 1024 in 24 bits unless told
# otherwise, on the first free display, which the server chooses and reports
# itself: tests running side by side never race for a display number.
#   private_x_server.sh [--screen WIDTHxHEIGHTxDEPTH] COMMAND [ARGS...]
# Exit 77 means "skipped".
set -uo pipefail
screen=1280x1024x24
if [ "${1:-}" = --screen ]; then
  screen=$2
  shift 2
fi
command -v Xvfb >/dev/null || { echo "missing Xvfb: skipped"; exit 77; }
work=$(mktemp -d)
# -noreset: by default the server starts afresh whenever its last client
# leaves, and drops whoever connects meanwhile; a test starts and ends program
# after program, and the next one would be turned away now and then.
Xvfb -displayfd 5 -nolisten tcp -noreset -screen 0 "$screen" 5>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }
DISPLAY=":$(head -n1 "$work/display")" "$@"
