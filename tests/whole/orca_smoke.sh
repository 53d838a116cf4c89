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
# What orca says is read from its debug output, in the forms that orca 43
# (Debian 12) and orca 48 (Debian 13) write; another orca may write it
# otherwise.
orca_major=$(orca --version 2>/dev/null | grep -oE '[0-9]+' | head -n1)
case "${orca_major:-}" in
  43 | 48) ;;
  *) echo "orca ${orca_major:-?} may write its speech in another form than orca 43 and 48: skipped"; exit 77 ;;
esac

# speech-dispatcher with its dummy module only, logging what it is given.
mkdir -p "$HOME/.config/speech-dispatcher" "$work/spd"
cat >"$HOME/.config/speech-dispatcher/speechd.conf" <<CONF
LogLevel 4
LogDir "$work/spd"
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
DefaultLanguage "fr"
CONF

# Orca's --replace kills every other orca of this user on the machine, and
# without it orca does not start beside one. As root, in a process namespace
# of its own, it sees no other, and neither a user's screen reader nor the
# orca of a run beside this one is touched; its own /proc is mounted
# privately, so that nothing shows outside, in a chroot too (whose / is no
# mount point). Elsewhere it starts only where no other orca runs.
own_processes=(unshare --pid --fork --mount --propagation unchanged --kill-child=TERM
  sh -c 'mount --make-private /proc && mount -t proc proc /proc && exec "$@"' sh)
if [ "$(id -u)" -ne 0 ] || ! "${own_processes[@]}" true 2>/dev/null; then
  own_processes=()
  ! pgrep -u "$(id -u)" -x orca >/dev/null || { echo "another orca runs for this user: skipped"; exit 77; }
fi
timeout 180 "${own_processes[@]}" orca --debug-file="$work/orca.log" >"$work/orca.out" 2>&1 &
orca_pid=$!
trap 'kill "$orca_pid" 2>/dev/null || true' EXIT
# Ready once it has presented the program's window. Orca 48 starts more
# slowly: it may come up while the banner shows and miss the window that
# follows, its focus then nowhere. Five seconds after the banner, a switch
# to the screen already shown brings its focus into the window.
said() { grep -q "SPEECH OUTPUT: 'Prismela $1" "$work/orca.log" 2>/dev/null; }
banner_tries=0
for _ in $(seq 200); do
  said cadre && break
  if said 'boîte de dialogue'; then
    banner_tries=$((banner_tries + 1))
    [ "$banner_tries" -lt 50 ] || break
  fi
  sleep 0.1
done
said cadre || xdotool key --clearmodifiers ctrl+1
sleep 2

# What orca said in the lines of its debug output from $1 on (to $2): the
# text of each "SPEECH OUTPUT: 'text'" line, before the voice that follows it
# (orca 43 writes "'text'{'established'...", orca 48 "'text' {'established'...").
# The echo of a pressed key is left out: both tell it by the "Presenting
# keyboard event" line just before.
utterances() {
  sed -n "$(($1 + 1)),${2:-\$}p" "$work/orca.log" |
    awk '/Presenting keyboard event/ { key = 1 }
      /SPEECH OUTPUT: \047/ {
        if (!key) {
          text = $0
          sub(/^.*SPEECH OUTPUT: \047/, "", text)
          sub(/\047 ?\{\047established.*$/, "", text)
          if (text !~ /^ *$/) print text
        }
        key = 0
      }'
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
step "screen 4 from the red slider" "Synthèse soustractive" ctrl+4
step "screen 3, the memo" "Texte explicatif" ctrl+3 Tab
step "screen 5 from the memo" "Image en soustractif" ctrl+5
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
  [ -n "${expected[i]}" ] || continue
  heard=$(utterances "${starts[i]}")
  grep -qF -- "${expected[i]}" <<<"$heard" && continue
  echo "FAIL: orca did not say \"${expected[i]}\" after ${names[i]}"
  failures=$((failures + 1))
done
[ "$failures" -eq 0 ] || exit 1
echo "PASS: orca heard every screen"
