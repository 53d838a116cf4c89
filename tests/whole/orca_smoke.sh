#!/usr/bin/env bash
# Orca itself reading the running program: started by atspi_reading.sh
# (ORCA=1) on the program's accessibility bus, speaking to speech-dispatcher
# with its dummy output. The keys of each screen are pressed in turn and
# what orca says is printed per step, from its debug output. Each screen
# switch must be heard by its name. Capped at three minutes.
# Usage: orca_smoke.sh WORK_FOLDER
set -euo pipefail

work=$1
command -v orca >/dev/null || { echo "missing orca: skipped"; exit 77; }
command -v speech-dispatcher >/dev/null || { echo "missing speech-dispatcher: skipped"; exit 77; }
# What orca writes of its speech is read from its debug output, in the form
# orca 43 (Debian 12) writes it; a later orca writes it otherwise.
orca_major=$(orca --version 2>/dev/null | grep -oE '[0-9]+' | head -n1)
[ "${orca_major:-0}" = 43 ] || { echo "orca ${orca_major:-?} writes its speech in another form than orca 43: skipped"; exit 77; }

# speech-dispatcher with its dummy module only, logging what it is given.
mkdir -p "$HOME/.config/speech-dispatcher" "$work/spd"
cat >"$HOME/.config/speech-dispatcher/speechd.conf" <<CONF
LogLevel 4
LogDir "$work/spd"
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
DefaultLanguage "fr"
CONF

timeout 180 orca --replace --debug-file="$work/orca.log" >"$work/orca.out" 2>&1 &
orca_pid=$!
trap 'kill "$orca_pid" 2>/dev/null || true' EXIT
# Ready once it has presented the program's window.
for _ in $(seq 200); do
  grep -q "SPEECH OUTPUT: 'Prismela cadre" "$work/orca.log" 2>/dev/null && break
  sleep 0.1
done
sleep 2

# What orca said in the lines of its debug output from $1 on (to $2).
utterances() {
  sed -n "$(($1 + 1)),${2:-\$}p" "$work/orca.log" |
    sed -n "s/^.*SPEECH OUTPUT: '\(.*\)'{'established.*$/\1/p" | grep -v '^ *$' || true
}
# step NAME EXPECTED KEYS...: presses the keys; what orca says from then on
# must hold EXPECTED (orca may lag behind the keys by a step).
names=()
expected=()
starts=()
step() {
  local key
  names+=("$1")
  expected+=("$2")
  starts+=("$(wc -l <"$work/orca.log")")
  shift 2
  for key in "$@"; do
    xdotool key --clearmodifiers "$key"
    sleep 0.5
  done
  sleep 2.5
}

step "screen 2" "Image en additif" ctrl+2
step "screen 3" "Les luminophores" ctrl+3
step "screen 4" "Synthèse soustractive" ctrl+4
step "screen 5" "Image en soustractif" ctrl+5
step "screen 6" "Peindre une image" ctrl+6
step "screen 7" "Nuancier" ctrl+7
step "screen 1" "Synthèse additive" ctrl+1
step "screen 1, the discs' panel" "Disque" Tab v
step "screen 1, the red slider, two steps up" "Rouge" Tab Up Up
step "screen 4 from screen 1" "Synthèse soustractive" ctrl+4
step "screen 7, the chart and its frame" "" ctrl+7 Tab Right
step "screen 7, the gamma slider" "Correction gamma" Tab Right
step "screen 6, the picture, pot 8" "" ctrl+6 Tab Next Next Next Next Next Next Next
step "screen 6, the cursor" "" Left
step "the copy's confirmation" "presse-papiers" ctrl+shift+c
step "closing the confirmation" "" Return
step "the about box" "Fermer" F1
step "closing the about box" "" Return
sleep 2
kill "$orca_pid" 2>/dev/null || true
[ -n "${PRISMELA_ORCA_LOG:-}" ] && cp "$work/orca.log" "$PRISMELA_ORCA_LOG"
failures=0
starts+=("$(wc -l <"$work/orca.log")")
for i in "${!names[@]}"; do
  said=$(utterances "${starts[i]}" "${starts[i + 1]}" | paste -sd'|' -)
  echo "orca, ${names[i]}: $said"
  if [ -n "${expected[i]}" ] && ! utterances "${starts[i]}" | grep -qF -- "${expected[i]}"; then
    echo "FAIL: orca did not say \"${expected[i]}\" after ${names[i]}"
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] || exit 1
echo "PASS: orca heard every screen"
