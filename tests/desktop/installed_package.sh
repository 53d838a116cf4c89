#!/usr/bin/env bash
# The Debian package once installed (apt-get install ./prismela_*.deb): its
# layout, the whole-program tests against /usr/bin/prismela, the program
# started from its menu entry, and --version without a display. Every check
# must run here: a skipped one fails.
# Usage: installed_package.sh PACKAGE.deb
set -euo pipefail

deb=$(readlink -f "$1")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
whole="$here/../whole"
program=/usr/bin/prismela
version=$(dpkg-query -W -f='${Version}' prismela)
# The program's own version: the package's tells the release too (2.4+deb13).
program_version=${version%%[-+]*}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run() {
  echo "== $*"
  "$@" || { echo "FAIL ($?): $*"; exit 1; }
}

# The package's own tree; the build ran in a copy named after the version.
dpkg-deb -x "$deb" "$work/root"
run bash "$here/install_layout.sh" "$work/root" "/prismela-$version/" "/obj-$(dpkg-architecture -qDEB_HOST_GNU_TYPE)/"

run bash "$whole/whole_program.sh" full "$program"
run bash "$whole/whole_program.sh" poor "$program"
run bash "$whole/clipboard_round_trip.sh" "$program"
run bash "$whole/desktop_launch.sh" /usr/share/applications/prismela.desktop
# The zoom and the school's settings are judged against the drawn pictures, a
# cursor probe and a window closer, built (or found up to date) in the build
# folder of scripts/test, or in one of their own where scripts/test has not
# run (Debian 12's CI runs its suite under the sanitizers only, elsewhere).
source_root=$(cd "$here/../.." && pwd)
build="$source_root/build"
if [ ! -f "$build/CMakeCache.txt" ]; then
  build="$source_root/build-installed"
  cmake -S "$source_root" -B "$build" -G "${CMAKE_GENERATOR:-Ninja}" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >/dev/null
fi
echo "== building the pictures, the cursor probe and the window closer in $build"
cmake --build "$build" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" \
  --target pictures cursor_probe close_request >/dev/null
run bash "$whole/zoom_program.sh" "$program" "$build/pictures" "$build/tests/whole/cursor_probe" "$program_version"
# A school's settings, a read-only home and one window per session.
run bash "$whole/school_settings.sh" "$program" "$build/tests/whole/close_request"
run bash "$whole/school_session.sh" "$program"
# The example settings are the package's conffile: an upgrade keeps the administrator's.
echo "== the conffile"
dpkg-deb -I "$deb" conffiles | grep -qx /etc/xdg/prismela/prismela.conf ||
  { echo "FAIL: the package does not list /etc/xdg/prismela/prismela.conf as a conffile"; exit 1; }

# --version prints the version and the licence and needs no display.
echo "== $program --version, without a display"
code=0
out=$(env -u DISPLAY -u QT_QPA_PLATFORM timeout 20 "$program" --version 2>&1) || code=$?
if [ "$code" -ne 0 ] || ! grep -qF "$program_version" <<<"$out" || ! grep -q "GPL" <<<"$out"; then
  echo "FAIL: --version ended with $code and printed: $out"
  exit 1
fi
echo "installed package: every check passed"
