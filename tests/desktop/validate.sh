#!/usr/bin/env bash
# The menu entry, the software-centre description and the manual page, as the
# desktop's own validators read them; the description's release is the
# program's version.
# Usage: validate.sh DESKTOP_FOLDER VERSION
set -euo pipefail

dir=$1
version=$2
for tool in desktop-file-validate appstreamcli man; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

desktop-file-validate "$dir/prismela.desktop" || fail "desktop-file-validate refuses prismela.desktop"
metainfo="$dir/io.github.prismela.prismela.metainfo.xml"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli refuses the metainfo"
grep -qF "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"
grep -qF '<launchable type="desktop-id">prismela.desktop</launchable>' "$metainfo" ||
  fail "the metainfo does not launch prismela.desktop"
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$dir/prismela.1" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "the manual page: $warnings"

[ "$failures" = 0 ] || exit 1
echo "desktop files: valid"
