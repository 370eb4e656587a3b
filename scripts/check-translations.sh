#!/usr/bin/env bash
# Fails when a shipped language (translations/ludrim_*.ts) is not complete: a text of the code it
# lacks or has unfinished, a text it keeps that the code no longer has, or an empty translation.
# It refreshes a copy of each catalogue from the code (scripts/update-translations.sh does the
# same to the real ones) and counts; the catalogues in the repository are left as they are.
set -euo pipefail
cd "$(dirname "$0")/.."
export LUPDATE=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/repo"
cp -r app controls core data engine net prefs scoreboard stream toolkit translations resources scripts "$work/repo/"
bash "$work/repo/scripts/update-translations.sh"
failed=0
for ts in "$work"/repo/translations/ludrim_*.ts; do
  name=$(basename "$ts")
  unfinished=$(grep -c 'type="unfinished"' "$ts" || true)
  vanished=$(grep -cE 'type="(vanished|obsolete)"' "$ts" || true)
  empty=$(grep -cE '<translation>\s*</translation>|<translation/>|<numerusform>\s*</numerusform>' "$ts" || true)
  messages=$(grep -c '<message' "$ts" || true)
  echo "$name: $messages messages, $unfinished unfinished or missing, $vanished vanished, $empty empty"
  if [ "$unfinished" -ne 0 ] || [ "$vanished" -ne 0 ] || [ "$empty" -ne 0 ] || [ "$messages" -eq 0 ]; then
    failed=1
    # The texts to translate, so the message says what is wrong.
    grep -B3 -E 'type="(unfinished|vanished|obsolete)"|<translation>\s*</translation>' "$ts" \
      | grep -o '<source>.*</source>' | sed 's/^/  untranslated: /' | head -40
  fi
done
# The desktop entry, the AppStream metadata and the game file's type speak every shipped language too.
desktop=resources/example.dudeza_games.Ludrim.desktop
metainfo=resources/example.dudeza_games.Ludrim.metainfo.xml
mime=resources/ludrim-mime.xml
for ts in translations/ludrim_*.ts; do
  lang=$(basename "$ts" .ts); lang=${lang#ludrim_}
  for key in GenericName Comment Keywords; do
    grep -q "^$key\[$lang\]=" "$desktop" || { echo "$desktop: no $key[$lang]"; failed=1; }
  done
  grep -q "<comment xml:lang=\"$lang\">" "$mime" || { echo "$mime: no <comment> in $lang"; failed=1; }
  for tag in summary p li caption; do
    english=$(grep -c "<$tag>" "$metainfo" || true)
    translated=$(grep -c "<$tag xml:lang=\"$lang\">" "$metainfo" || true)
    # The release notes stay in English, as stores show them.
    [ "$tag" = p ] && english=$((english - $(grep -c '<release ' "$metainfo")))
    [ "$translated" -ge "$english" ] || { echo "$metainfo: $translated of $english <$tag> in $lang"; failed=1; }
  done
done
if [ "$failed" -ne 0 ]; then
  echo "Untranslated texts: run scripts/update-translations.sh and translate them." >&2
  exit 1
fi
echo "Translations complete."
