# Sourced by the whole-program scripts: a key sent to a dialog that has not
# yet taken the keyboard goes to the window under it, or nowhere. These wait,
# thirty seconds at most, for the window that is to get the keys: the open
# dialog, built under the sanitizers on Qt 6.8, takes some fifteen.

# The X window that has the keyboard, as the top-level window holding it.
keyboard_window() {
  xdotool getwindowfocus 2>/dev/null || true
}

# Until a window other than MAIN, on show and named (NAME when given; an
# untitled box is named after the program, "prismela"), has the keyboard. A
# closed dialog hands the keyboard to the root window, which has no name.
#   dialog_has_keyboard MAIN [NAME]
dialog_has_keyboard() {
  local main=$1 name=${2-} id shown
  for _ in $(seq 300); do
    id=$(keyboard_window)
    if [ -n "$id" ] && [ "$id" != "$main" ] &&
      xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable'; then
      shown=$(xdotool getwindowname "$id" 2>/dev/null || true)
      if [ -n "$shown" ] && { [ $# -lt 2 ] || [ "$shown" = "$name" ]; }; then
        return 0
      fi
    fi
    sleep 0.1
  done
  echo "no dialog${name:+ named $name} took the keyboard from window $main (it is on $(keyboard_window))" >&2
  return 1
}

# Until the window ID has the keyboard again.
window_has_keyboard() {
  local id=$1
  for _ in $(seq 300); do
    [ "$(keyboard_window)" = "$id" ] && return 0
    sleep 0.1
  done
  echo "window $id did not get the keyboard back (it is on $(keyboard_window))" >&2
  return 1
}
