#!/usr/bin/env bash
# Runs a program with a window manager on the X server of DISPLAY (a private
# one, from private_x_server.sh), which maps windows in its own time as a
# desktop does.
#   under_openbox.sh PROGRAM [ARGUMENTS...]      Exit 77 means "skipped".
set -euo pipefail
command -v openbox >/dev/null || { echo "missing openbox: skipped"; exit 77; }
openbox >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null || true' EXIT
sleep 1
"$@"
