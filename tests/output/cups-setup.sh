#!/usr/bin/env bash
# Installs CUPS with a PDF printer queue, PrismelaPDF, and starts the
# scheduler, so that the printing tests print through a real queue. Runs as
# root or through sudo, on a machine with or without systemd, and does only
# what is missing: running it again changes nothing.
set -euo pipefail

queue=PrismelaPDF
# cups-pdf writes each user's documents in a folder of that user's name here;
# the printing test looks for its PDFs there.
out_root=/var/spool/cups-pdf
conf=/etc/cups/cups-pdf.conf

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

packages=(cups cups-client cups-bsd printer-driver-cups-pdf)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# One folder a user, whoever prints: the test knows where to look.
if ! grep -q "^Out ${out_root}/\${USER}\$" "$conf"; then
  as_root sed -i -E "s|^#?Out[[:space:]].*|Out ${out_root}/\${USER}|" "$conf"
fi

# In a chroot the host's scheduler answers on localhost:631, and must be left
# alone: the root's own scheduler listens on its socket only, and every client
# in the root asks it there.
if ischroot 2>/dev/null; then
  as_root sed -i -E 's|^(Listen[[:space:]]+localhost:631)|# \1 (taken by the host)|' /etc/cups/cupsd.conf
  grep -qx 'ServerName /run/cups/cups.sock' /etc/cups/client.conf 2>/dev/null ||
    echo 'ServerName /run/cups/cups.sock' | as_root tee /etc/cups/client.conf >/dev/null
fi

scheduler_running() {
  lpstat -r 2>/dev/null | grep -q '^scheduler is running'
}

if ! scheduler_running; then
  if [ -d /run/systemd/system ]; then
    as_root systemctl start cups
  else
    # No service manager (containers, CI): the daemon puts itself in the background.
    as_root /usr/sbin/cupsd
  fi
  for _ in $(seq 1 60); do
    scheduler_running && break
    sleep 0.5
  done
  scheduler_running || { echo "cupsd did not start" >&2; exit 1; }
fi

# PrismelaRefus belongs to the printing failure tests, which make it refuse
# jobs or remove it and set it back; it holds every job it takes, so that
# nothing of theirs is printed among the PDFs of PrismelaPDF.
failure_queue=PrismelaRefus
# The driver's description file, as printer-driver-cups-pdf installs it. The
# scheduler's own list of drivers (lpinfo -m) is only the way out when it is
# not there: on a fresh system that list first builds its cache, and on loaded
# processors it has answered "Internal Server Error" for many seconds.
ppd_file=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
listed_driver() {
  local _ driver
  for _ in $(seq 1 30); do
    driver=$(lpinfo -m 2>/dev/null | awk '/CUPS-PDF_opt/ { opt = $1 } /CUPS-PDF/ && !any { any = $1 } END { print opt ? opt : any }')
    [ -n "$driver" ] && { echo "$driver"; return 0; }
    sleep 2
  done
  echo "no CUPS-PDF driver found by lpinfo -m" >&2
  return 1
}
for q in "$queue" "$failure_queue"; do
  if ! lpstat -p "$q" >/dev/null 2>&1; then
    if [ -f "$ppd_file" ]; then
      as_root lpadmin -p "$q" -E -v cups-pdf:/ -P "$ppd_file"
    else
      as_root lpadmin -p "$q" -E -v cups-pdf:/ -m "$(listed_driver)"
    fi
  fi
  # A queue left stopped or rejecting jobs by an earlier failure takes jobs again.
  as_root cupsenable "$q"
  as_root cupsaccept "$q"
done
as_root lpadmin -p "$failure_queue" -o job-hold-until-default=indefinite
echo "Printer queue $queue ready; its PDFs go to ${out_root}/<user>"
