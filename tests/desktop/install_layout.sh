#!/usr/bin/env bash
# The installed tree as Debian wants it and as the program needs it: the
# executable in lib/prismela, bin/ holding nothing but a relative link to it,
# the picture in share/prismela with a relative link beside the executable,
# the icon at every size of the theme, and no path of the build machine
# inside the program.
# Usage: install_layout.sh ROOT [PATH_OF_THE_BUILD...]   ROOT holds usr/
set -euo pipefail

root=$1/usr
shift
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# A relative link, NAME -> TARGET, that resolves to the file EXPECTED.
check_link() {
  local name=$1 target=$2 expected=$3
  if [ ! -L "$root/$name" ]; then
    fail "$name is not a link"
  elif [ "$(readlink "$root/$name")" != "$target" ]; then
    fail "$name points to $(readlink "$root/$name"), not $target"
  elif [ "$(readlink -f "$root/$name")" != "$(readlink -f "$root/$expected")" ] || [ ! -f "$root/$expected" ]; then
    fail "$name does not resolve to $expected"
  fi
}

[ "$(ls -A "$root/bin")" = prismela ] || fail "bin/ holds $(ls -A "$root/bin" | tr '\n' ' ')"
[ -x "$root/lib/prismela/prismela" ] && [ ! -L "$root/lib/prismela/prismela" ] ||
  fail "lib/prismela/prismela is not the executable"
check_link bin/prismela ../lib/prismela/prismela lib/prismela/prismela
check_link lib/prismela/clown.bmp ../../share/prismela/clown.bmp share/prismela/clown.bmp

for size in 16 22 24 32 48 64 128 256; do
  icon="$root/share/icons/hicolor/${size}x$size/apps/prismela.png"
  [ "$(identify -format '%m %wx%h' "$icon" 2>/dev/null)" = "PNG ${size}x$size" ] || fail "no $size-pixel PNG icon"
done

texts=$(strings "$root/lib/prismela/prismela")
for path in "$@"; do
  ! grep -qF "$path" <<<"$texts" || fail "the program holds the path $path"
done

[ "$failures" = 0 ] || exit 1
echo "install layout: as expected"
