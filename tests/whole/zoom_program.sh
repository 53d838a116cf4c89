#!/usr/bin/env bash
# The command line and the zoom of the built program, as a teacher uses them.
#   zoom_program.sh BINARY PICTURES CURSOR_PROBE VERSION [SHOTS]
# PICTURES is the folder of the drawn pictures (NAME.png, NAME@2x.png...).
# The help, the version and every bad option must answer with no display at
# all; then, under a private X server, the main window at 1x and at 2x: each
# pixel of the drawing a 2 x 2 block of the same colour, each toolbar glyph
# the drawing made for its scale, the cursor grown with its hot spot.
# Exit 77 means "skipped".
set -euo pipefail

binary=$1
pictures=$2
probe=$3
version=$4
shots=${5:-}

for tool in Xvfb xdotool xwininfo import convert compare; do
  command -v "$tool" >/dev/null || { echo "missing $tool: skipped"; exit 77; }
done

work=$(mktemp -d)
program_pid=
finish() {
  if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap finish EXIT

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# ---- The command line, with no display -------------------------------------

# Runs the program with no X server to reach; sets code, out and err.
run_headless() {
  code=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$binary" "$@" >"$work/out" 2>"$work/err" || code=$?
  out=$(cat "$work/out")
  err=$(cat "$work/err")
}

command_line() {
  run_headless --help
  [ "$code" -eq 0 ] || fail "--help: exit code $code"
  [[ $out == *"Utilisation : prismela"*"--zoom"* ]] || fail "--help: no usage on standard output: $out"
  [ -z "$err" ] || fail "--help: standard error is not empty: $err"

  run_headless --version
  [ "$code" -eq 0 ] || fail "--version: exit code $code"
  [[ $out == *"Prismela $version"* && $out == *"GPL-3.0-or-later"* ]] || fail "--version: says $out"
  [ -z "$err" ] || fail "--version: standard error is not empty: $err"

  # Each refused before any window: there is no display to open one on.
  local bad
  for bad in "--zoom 0" "--zoom 5" "--zoom 2.25" "--zoom x" "--zoom" "--agrandir" "-v=1" "a.bmp b.bmp" "--allow-print=maybe"; do
    # shellcheck disable=SC2086 # each case is a few words
    run_headless $bad
    [ "$code" -eq 2 ] || fail "$bad: exit code $code, not 2"
    [[ $err == "prismela : "*"Utilisation : prismela"* ]] || fail "$bad: no French message and usage: $err"
    [ -z "$out" ] || fail "$bad: standard output is not empty: $out"
  done
}

# ---- Under X ------------------------------------------------------------------

size_of() {
  xwininfo -id "$1" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'
}

# Starts the program with the given options and waits for its main window,
# of the given size; prints its id.
start_program() {
  local size=$1
  shift
  (cd "$work" && exec env -u QT_QPA_PLATFORM "$binary" "$@" >"$work/program.log" 2>&1) &
  program_pid=$!
  local id
  for _ in $(seq 60); do
    for id in $(xdotool search --all --onlyvisible --pid "$program_pid" --name '^Prismela$' 2>/dev/null); do
      [ "$(size_of "$id")" = "$size" ] && { echo "$id"; return 0; }
    done
    sleep 0.5
  done
  return 1
}

stop_program() {
  kill "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
  program_pid=
}

# Window-relative, in points: times the zoom, in the window's pixels.
move_to() {
  local window=$1 zoom=$2 x=$3 y=$4
  xdotool mousemove --window "$window" $((x * zoom)) $((y * zoom))
  sleep 0.3
}

# Window-relative, in points, at any zoom, a half one too.
move_near() {
  local window=$1 zoom=$2 x=$3 y=$4 at
  read -r -a at < <(awk -v x="$x" -v y="$y" -v z="$zoom" 'BEGIN { print int(x * z), int(y * z) }')
  xdotool mousemove --window "$window" "${at[0]}" "${at[1]}"
  sleep 0.3
}

click_button() {
  local window=$1 zoom=$2 left=$3
  move_near "$window" "$zoom" $((left + 20)) 34
  xdotool click 1
  # Away from the toolbar, so that no hint covers the drawing.
  move_near "$window" "$zoom" 600 440
  sleep 1
}

# The window as shown once its painting has settled: shots are taken until
# two in a row agree (thirty seconds at most), since a loaded machine may
# still be painting a screen just switched to.
window_shot() {
  import -window "$1" "$work/$2.png"
  for _ in $(seq 60); do
    sleep 0.25
    import -window "$1" "$work/$2.next.png"
    [ "$(compare -metric AE "$work/$2.png" "$work/$2.next.png" null: 2>&1 || true)" = 0 ] && break
    mv "$work/$2.next.png" "$work/$2.png"
  done
  rm -f "$work/$2.next.png"
  if [ -n "$shots" ]; then cp "$work/$2.png" "$shots/"; fi
}

# The toolbar glyphs: resource name, the button's left edge, the glyph's
# size in points (the clipboard's is the left half of its picture).
glyphs=(SBADDITIF:28:32 SBPLAGEADD:76:32 SBLUMINO:123:32 SBSOUSTRACTIF:186:32 SBPLAGESOUS:232:32
        SBPEINDRE:298:32 SBNUANCIER:343:32 SPPRINT:415:32 SBCLIPBOARD:460:16 SBHELP:504:32 SBCLOSE:578:32)

# Every opaque pixel of each glyph drawn for `zoom` is on the screen as it
# is in the picture: no smoothing, no enlarged 1x glyph.
check_glyphs() {
  local shot=$1 zoom=$2 entry name left points size suffix offset
  suffix=$([ "$zoom" -eq 1 ] && echo ".png" || echo "@${zoom}x.png")
  for entry in "${glyphs[@]}"; do
    IFS=: read -r name left points <<<"$entry"
    size=$((points * zoom))
    offset=$(((40 - points) / 2))
    convert "$pictures/$name$suffix" -crop "${size}x${size}+0+0" +repage "$work/glyph.png"
    convert "$work/glyph.png" -alpha extract -threshold 99.9% "$work/opaque.png"
    convert "$work/glyph.png" -background black -alpha remove "$work/opaque.png" -compose multiply -composite \
      "$work/want.png"
    convert "$shot" -crop "${size}x${size}+$(((left + offset) * zoom))+$(((14 + offset) * zoom))" +repage \
      "$work/opaque.png" -compose multiply -composite "$work/got.png"
    local differ
    differ=$(compare -metric AE "$work/want.png" "$work/got.png" null: 2>&1 || true)
    [ "$differ" = "0" ] || fail "glyph $name at ${zoom}x: $differ pixels differ from $name$suffix"
  done
}

# The drawing area (480 x 385 under the 68-point toolbar) at 2x is the 1x
# one with every pixel a 2 x 2 block.
check_blocks() {
  local single=$1 double=$2 what=$3
  convert "$single" -crop 480x385+0+68 +repage -sample 200% "$work/blocks.png"
  convert "$double" -crop 960x770+0+136 +repage "$work/drawn.png"
  local differ
  differ=$(compare -metric AE "$work/blocks.png" "$work/drawn.png" null: 2>&1 || true)
  [ "$differ" = "0" ] || fail "$what at 2x: $differ pixels are not the 1x pixels as 2 x 2 blocks"
}

# At 1.5 the drawing area (720 x 578 device pixels) is the 1x one enlarged
# by nearest neighbour, picture pixel x covering the device pixels from
# floor(1.5 x): device pixel d shows pixel floor((2 d + 1) / 3), that is the
# 1x picture enlarged three times, less its first row and column, taken one
# pixel in two.
check_half_blocks() {
  local single=$1 half=$2 what=$3
  convert "$single" -crop 480x385+0+68 +repage -sample 300% -gravity northwest -crop 1439x1154+1+1 +repage \
    -sample 720x577! "$work/blocks.png"
  convert "$half" -crop 720x577+0+102 +repage "$work/drawn.png"
  local differ
  differ=$(compare -metric AE "$work/blocks.png" "$work/drawn.png" null: 2>&1 || true)
  [ "$differ" = "0" ] || fail "$what at 1.5: $differ pixels are not the 1x pixels enlarged by nearest neighbour"
}

# Over the red disc the four-arrow cursor, drawn for the zoom, its hot spot
# scaled with it. The disc, centred on (110, 110) of the drawing, takes in
# the point 104 to the left of its centre and not the point 105: the last
# device pixel of that point's block must count for it, not for the next.
check_cursor() {
  local window=$1 zoom=$2 arrows seen
  arrows="$((32 * zoom))x$((32 * zoom))+$((14 * zoom))+$((15 * zoom))"
  move_to "$window" "$zoom" 110 178
  seen=$("$probe")
  [ "$seen" = "$arrows" ] || fail "cursor over the disc at ${zoom}x is $seen, not $arrows"
  move_to "$window" "$zoom" 6 178
  seen=$("$probe")
  [ "$seen" = "$arrows" ] || fail "just inside the disc's rim at ${zoom}x the cursor is $seen"
  xdotool mousemove --window "$window" $((6 * zoom - 1)) $((178 * zoom))
  sleep 0.3
  seen=$("$probe")
  [ "$seen" != "$arrows" ] || fail "just outside the disc's rim at ${zoom}x the cursor is still the four arrows"
}

# One run: the disc screen, the beach, the picture to paint; shots named by `tag`.
visit() {
  local window=$1 zoom=$2 tag=$3
  window_shot "$window" "$tag-discs"
  check_glyphs "$work/$tag-discs.png" "$zoom"
  check_cursor "$window" "$zoom"
  click_button "$window" "$zoom" 76
  window_shot "$window" "$tag-beach"
  click_button "$window" "$zoom" 298
  window_shot "$window" "$tag-paint"
}

under_x() {
  local window
  window=$(start_program 632x453) || { fail "no 632 x 453 main window at 1x"; return; }
  sleep 0.5
  visit "$window" 1 single
  stop_program

  # Qt's own options are taken; -style changes nothing of the program's look.
  window=$(start_program 632x453 -platform xcb -style windows --zoom 1) ||
    { fail "no 632 x 453 main window with -platform xcb -style windows --zoom 1"; return; }
  sleep 0.5
  window_shot "$window" styled
  local differ
  differ=$(compare -metric AE "$work/single-discs.png" "$work/styled.png" null: 2>&1 || true)
  [ "$differ" = "0" ] || fail "-style windows changed $differ pixels of the main window"
  stop_program

  window=$(start_program 1264x906 --zoom 2) || { fail "no 1264 x 906 main window at --zoom 2"; return; }
  sleep 0.5
  visit "$window" 2 double
  check_blocks "$work/single-discs.png" "$work/double-discs.png" "the discs"
  check_blocks "$work/single-beach.png" "$work/double-beach.png" "the beach"
  check_blocks "$work/single-paint.png" "$work/double-paint.png" "the picture to paint"
  stop_program

  window=$(start_program 948x680 --zoom 1.5) || { fail "no 948 x 680 main window at --zoom 1.5"; return; }
  sleep 0.5
  window_shot "$window" half-discs
  click_button "$window" 1.5 76
  window_shot "$window" half-beach
  click_button "$window" 1.5 298
  window_shot "$window" half-paint
  check_half_blocks "$work/single-discs.png" "$work/half-discs.png" "the discs"
  check_half_blocks "$work/single-beach.png" "$work/half-beach.png" "the beach"
  check_half_blocks "$work/single-paint.png" "$work/half-paint.png" "the picture to paint"
  stop_program

  # 1280 x 1024 with no window manager holds the window twice, not three times.
  window=$(start_program 1264x906 --zoom auto) || fail "--zoom auto did not choose 2 on 1280 x 1024"
  stop_program
}

if [ -z "${PRISMELA_UNDER_XVFB:-}" ]; then
  command_line
  [ "$failures" -eq 0 ] || { echo "FAIL: $failures checks of the command line" >&2; exit 1; }
  finish
  trap - EXIT
  PRISMELA_UNDER_XVFB=1 exec "$(dirname "${BASH_SOURCE[0]}")/private_x_server.sh" bash "$0" "$@"
fi
[ -n "$shots" ] && mkdir -p "$shots"
under_x
[ "$failures" -eq 0 ] || { echo "FAIL: $failures checks under X" >&2; exit 1; }
echo "PASS: command line and zoom"
