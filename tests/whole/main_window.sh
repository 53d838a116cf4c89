# Sourced by the whole-program scripts.
# Prints the id of the program's main window, the visible window titled
# "Prismela", once the four-second banner has gone; fails after 30 seconds.
main_window_id() {
  local id
  for _ in $(seq 1 60); do
    id=$(xdotool search --onlyvisible --name '^Prismela$' 2>/dev/null | head -n 1) && [ -n "$id" ] && {
      echo "$id"
      return 0
    }
    sleep 0.5
  done
  return 1
}

# Starts an X server on the first free display, which it reports itself
# (tests running side by side never race for a number), of screen $2
# (WIDTHxHEIGHTxDEPTH, 1280x1024x24 unless told), with its notes in folder
# $1; sets DISPLAY and xvfb_pid. Fails after ten seconds.
start_private_xvfb() {
  # -noreset: by default the server starts afresh whenever its last client
  # leaves, and drops whoever connects meanwhile; a test starts and ends
  # program after program, and the next one would be turned away now and then.
  Xvfb -displayfd 5 -nolisten tcp -noreset -screen 0 "${2:-1280x1024x24}" 5>"$1/display" 2>"$1/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$1/display" ] && break
    sleep 0.1
  done
  [ -s "$1/display" ] || { echo "Xvfb did not start: $(cat "$1/xvfb.log")" >&2; return 1; }
  export DISPLAY=":$(head -n1 "$1/display")"
}
