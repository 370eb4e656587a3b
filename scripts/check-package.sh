#!/usr/bin/env bash
# Makes the Debian package of a built tree (default build/) with CPack and checks it: the program
# in /usr/games, its catalogues and help beside its data, and lintian with no error and no warning
# (the informational notes the README lists stay). Skipped, with a note, where lintian is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
if ! command -v lintian >/dev/null; then
  echo "lintian is not installed: the package is not checked (scripts/deps.sh test installs it)."
  exit 0
fi
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls -t "$build"/ludrim_*_*.deb | head -1)
contents=$(dpkg-deb -c "$deb")
for f in ./usr/games/ludrim ./usr/share/ludrim/Help.hlp ./usr/share/ludrim/Help_de.hlp \
         ./usr/share/ludrim/translations/ludrim_de.qm ./usr/share/ludrim/translations/ludrim_fr.qm; do
  grep -q " $f\$" <<<"$contents" || { echo "missing from $deb: $f" >&2; exit 1; }
done
! grep -q ' ./usr/bin/' <<<"$contents" || { echo "$deb installs into /usr/bin" >&2; exit 1; }
lintian --fail-on error,warning "$deb"
echo "Package $deb: lintian reports no error and no warning."
