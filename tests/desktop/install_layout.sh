#!/usr/bin/env bash
# The installed tree as Debian wants it and as the program needs it: the
# executable in lib/prismela, bin/ holding nothing but a relative link to it,
# the picture in share/prismela with a relative link beside the executable,
# the icon at every size of the theme and scalable, its discs centred, the
# example settings, no run path to a folder that is not there, and no path of
# the build machine inside the program.
# Usage: install_layout.sh ROOT [PATH_OF_THE_BUILD...]   ROOT holds usr/
set -euo pipefail

stage=$1
root=$stage/usr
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

# The scalable icon: the same discs, centred in the square, with their mixes.
svg="$root/share/icons/hicolor/scalable/apps/prismela.svg"
if [ -f "$svg" ]; then
  python3 - "$svg" <<'PY' || fail "the scalable icon is not as drawn: $svg"
import sys, xml.etree.ElementTree as tree
ns = "{http://www.w3.org/2000/svg}"
root = tree.parse(sys.argv[1]).getroot()
size = float(root.get("width"))
drawn = [c for c in root.iter(ns + "circle") if c.get("fill")]
fills = sorted(c.get("fill") for c in drawn)
assert fills == sorted(["#ff0000", "#00ff00", "#0000ff", "#ffff00", "#ff00ff", "#00ffff", "#ffffff"]), fills
top = min(float(c.get("cy")) - float(c.get("r")) for c in drawn)
bottom = max(float(c.get("cy")) + float(c.get("r")) for c in drawn)
left = min(float(c.get("cx")) - float(c.get("r")) for c in drawn)
right = max(float(c.get("cx")) + float(c.get("r")) for c in drawn)
assert abs((top + bottom) / 2 - size / 2) < 0.5 and abs((left + right) / 2 - size / 2) < 0.5, (top, bottom, left, right)
PY
else
  fail "no scalable icon"
fi
# The raster icons: the lit part of the discs as far from the tile's top as
# from its bottom, and from its left as from its right, within a pixel.
for size in 22 48 256; do
  read -r w h x y <<<"$(convert "$root/share/icons/hicolor/${size}x$size/apps/prismela.png" -alpha off -separate \
    -evaluate-sequence max -threshold 35% -format '%@' info: | tr 'x+' '  ')"
  [ $(((2 * x + w - size) ** 2)) -le 4 ] && [ $(((2 * y + h - size) ** 2)) -le 4 ] ||
    fail "the discs of the $size-pixel icon are not centred: ${w}x$h at $x,$y"
done

# The example settings: every key of the program, each commented out.
# (/etc once packaged, etc/ under the prefix otherwise).
conf="$stage/etc/xdg/prismela/prismela.conf"
[ -f "$conf" ] || conf="$root/etc/xdg/prismela/prismela.conf"
if [ -f "$conf" ]; then
  ! grep -qE '^[[:space:]]*[^#;[:space:][]' "$conf" || fail "the example settings set a key: $(grep -E '^[[:space:]]*[^#;[:space:][]' "$conf")"
  for key in $("$root/lib/prismela/prismela" --help | sed -n 's/^  --\([a-z-]*\) [^ ].*/\1/p') locked; do
    grep -q "^#$key=" "$conf" || fail "the example settings do not show the key $key"
  done
else
  fail "no example settings in etc/xdg/prismela"
fi

# A run path names only folders that exist once installed, or nothing.
runpath=$(readelf -d "$root/lib/prismela/prismela" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p')
IFS=: read -ra folders <<<"$runpath"
for folder in "${folders[@]}"; do
  [ -d "$root/lib/prismela/${folder#\$ORIGIN}" ] && [[ $folder == '$ORIGIN'* ]] ||
    fail "the run path names $folder, which is no installed folder"
done

texts=$(strings "$root/lib/prismela/prismela")
for path in "$@"; do
  ! grep -qF "$path" <<<"$texts" || fail "the program holds the path $path"
done

[ "$failures" = 0 ] || exit 1
echo "install layout: as expected"
