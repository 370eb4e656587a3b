#!/usr/bin/env bash
# Takes the pictures of the Games window (its list, the rating page and a game opened again) in
# English, German and French, light and dark, on a virtual X screen (docs/games-*.png).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target ludrim_games_shots ludrim_chart
for language in en de fr; do
  for palette in light dark; do
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/ludrim_games_shots "$language" "$palette" docs
  done
done
