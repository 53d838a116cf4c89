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
