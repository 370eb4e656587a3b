#!/usr/bin/env bash
# Takes the pictures of the levels, the hint and the analysis into docs/, on a virtual X screen.
#   bash scripts/play-shots.sh           the pictures (preferences-levels.png, hint.png, analysis.png)
#   bash scripts/play-shots.sh --watch   a 12 x 12 game analysed while the computers play on: the
#                                        analysis' progress and the game window's longest pause
# Needs the Debug build of the README in build/ and the packages xvfb and xauth.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target ludrim_play_shots
target=${1:-$PWD/docs}
xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb build/bin/ludrim_play_shots "$target"
