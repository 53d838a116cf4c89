# Sourced by the school's whole-program scripts, after `work` and `shots`:
# a home and a runtime folder of their own under $work, as a desktop session
# gives them, failures counted, a screenshot at each, and the wait for an end.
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

source "$(dirname "${BASH_SOURCE[0]}")/main_window.sh"
