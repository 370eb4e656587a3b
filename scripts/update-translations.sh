#!/usr/bin/env bash
# Refreshes the Qt Linguist sources (translations/ludrim_*.ts) from the code: new texts come in
# unfinished, texts gone from the code are marked vanished (-no-obsolete drops them; other
# arguments go to lupdate too). Then translate them (Qt Linguist or an editor) and run
# scripts/check-translations.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
# Every folder with texts a person sees.
sources=(app controls core data engine net prefs scoreboard stream toolkit)
for ts in translations/ludrim_*.ts; do
  "$lupdate" -silent -locations none -I . -tr-function-alias translate+=TrText "$@" "${sources[@]}" -ts "$ts"
done
