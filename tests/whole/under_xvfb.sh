# Sourced by the whole-program scripts before anything else.
# Skips the test (exit 77) unless every tool named is installed.
require_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
  done
}
# Runs the script again on an X server of its own at 1280 x 1024 in 24 bits,
# on a free display; once there, Qt is told to use it.
rerun_under_xvfb() {
  if [ -z "${PRISMELA_UNDER_XVFB:-}" ]; then
    PRISMELA_UNDER_XVFB=1 exec "$(dirname "${BASH_SOURCE[0]}")/private_x_server.sh" bash "$@"
  fi
  export QT_QPA_PLATFORM=xcb
}
