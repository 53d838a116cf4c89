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
source "$(dirname "${BASH_SOURCE[0]}")/main_window.sh"
work=$(mktemp -d)
xvfb_pid=
trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT
start_private_xvfb "$work" "$screen" || exit 1
"$@"
