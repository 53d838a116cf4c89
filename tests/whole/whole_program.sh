#!/usr/bin/env bash
# Runs the built program as a pupil would, under a private X server.
#   whole_program.sh full  BINARY [SHOTS]  24 bits: every screen, the about box, quit
#   whole_program.sh poor  BINARY [SHOTS]   8 bits: the refusal, then the end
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
