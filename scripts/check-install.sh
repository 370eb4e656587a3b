#!/usr/bin/env bash
# Installs a built tree (default build/) into a temporary prefix and checks what a desktop reads:
# the desktop entry, the AppStream metainfo, the MIME type, the icon, the help and the chart module in their places,
# no portable marker, and a program that answers --version from there.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
id=example.dudeza_games.Ludrim
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml"
for f in share/ludrim/Help.hlp share/ludrim/Help_de.hlp share/ludrim/Help_fr.hlp \
         share/ludrim/translations/ludrim_de.qm share/ludrim/translations/ludrim_fr.qm share/mime/packages/$id.xml share/icons/hicolor/scalable/apps/$id.svg \
         share/icons/hicolor/16x16/apps/$id.png share/icons/hicolor/256x256/apps/$id.png share/man/man6/ludrim.6.gz; do
  [ -f "$prefix/$f" ] || { echo "missing from the install: $f" >&2; exit 1; }
done
[ -n "$(find "$prefix" -name ludrim_chart.so)" ] || { echo "missing from the install: the chart module" >&2; exit 1; }
[ ! -e "$prefix/bin/ludrim.portable" ] || { echo "an install must not be portable" >&2; exit 1; }
[ "$("$prefix/bin/ludrim" --version)" = "ludrim 1.10" ]
echo "Install in a temporary prefix: validated."
