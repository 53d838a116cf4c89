#!/usr/bin/env bash
# The program as a screen reader reads it, in French: its own bus for the
# desktop's accessibility (dbus-run-session, at-spi-bus-launcher and the
# registry), an X server with a window manager, and atspi_reading.py as the
# reader. With ORCA=1 orca itself listens instead, speaking to
# speech-dispatcher's dummy output, and what it says is printed per screen.
# Usage: atspi_reading.sh PROGRAM            Exit 77 means "skipped".
set -euo pipefail

program=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
for tool in Xvfb openbox xdotool dbus-run-session /usr/libexec/at-spi-bus-launcher /usr/libexec/at-spi2-registryd; do
  command -v "$tool" >/dev/null || [ -x "$tool" ] || { echo "missing $tool: skipped"; exit 77; }
done
/usr/bin/python3 -c "import pyatspi" 2>/dev/null || { echo "missing python3-pyatspi: skipped"; exit 77; }
locale -a | grep -qi '^fr_FR.utf-\?8$' || { echo "missing the fr_FR.UTF-8 locale: skipped"; exit 77; }

if [ -z "${PRISMELA_ON_OWN_BUS:-}" ]; then
  PRISMELA_ON_OWN_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi

work=$(mktemp -d)
pids=()
finish() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap finish EXIT

source "$here/main_window.sh"
start_private_xvfb "$work" || { echo "FAIL: no X server"; exit 1; }
pids+=("$xvfb_pid")
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
pids+=($!)
sleep 0.5
/usr/libexec/at-spi2-registryd --use-gnome-session=false >"$work/registry.log" 2>&1 &
pids+=($!)
sleep 0.5

# A file named as a picture but too short to be one.
printf 'BM' >"$work/court.bmp"

export LANG=fr_FR.UTF-8 LC_ALL=fr_FR.UTF-8 LANGUAGE=fr
(cd "$work" && exec env -u QT_QPA_PLATFORM QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$work/out.log" 2>&1) &
pids+=($!)
program_pid=$!

code=0
if [ "${ORCA:-}" = 1 ]; then
  bash "$here/orca_smoke.sh" "$work" || code=$?
else
  timeout 150 /usr/bin/python3 -u "$here/atspi_reading.py" "$work" || code=$?
fi
[ "$code" -eq 0 ] || sed 's/^/program: /' "$work/out.log" >&2
exit "$code"
