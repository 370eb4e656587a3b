#!/usr/bin/env bash
# Takes the pictures of the windows in German and French for docs/ on a virtual X screen: front
# screen, game window, preferences, score board, the Game menu, the help and the network game's
# Host and Join dialogs (docs/*-de.png, *-fr.png); in English the last four (the other English
# pictures come from the other scripts).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target ludrim_language_shots
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
for language in en de fr; do
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/ludrim_language_shots "$language" "$shots"
done
cp "$shots/game-menu.png" "$shots/help.png" "$shots/host-dialog.png" "$shots/join-dialog.png" docs/
for language in de fr; do
  for name in front-screen game-window preferences score-board game-menu help host-dialog join-dialog; do
    cp "$shots/$name-$language.png" docs/
  done
done
