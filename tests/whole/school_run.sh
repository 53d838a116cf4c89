# Sourced by the school's whole-program scripts, after `work` and `shots`:
# a home and a runtime folder of their own under $work, as a desktop session
# gives them, failures counted, a screenshot at each, the wait for an end and
# for a dialog.
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run"
unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
failures=0
fail() {
  echo "FAIL: $*"
  [ -n "$shots" ] && import -window root "$shots/failure-$failures.png" || true
  failures=$((failures + 1))
}

# Waits up to ten seconds for process $1 to end; sets code to its exit code,
# or to "running".
ended() {
  code=running
  for _ in $(seq 1 20); do
    kill -0 "$1" 2>/dev/null || {
      code=0
      wait "$1" || code=$?
      return
    }
    sleep 0.5
  done
}

# Waits up to twenty seconds for a dialog over the main window $1: a slow
# start (strace, the sanitizers) must not lose the keys meant for it.
dialog_over() {
  for _ in $(seq 1 40); do
    [ "$(xdotool search --onlyvisible --name . 2>/dev/null | grep -vxc "$1")" -gt 0 ] && return 0
    sleep 0.5
  done
  return 1
}

source "$(dirname "${BASH_SOURCE[0]}")/main_window.sh"
