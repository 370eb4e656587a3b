#!/usr/bin/env bash
# Fails when a command of the game window's menus is not told, with its key, in the help of a
# language the program speaks (English and every shipped catalogue). Takes the build folder
# (default build/), whose tests include ludrim_help_check.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --target ludrim_help_check >/dev/null
QT_QPA_PLATFORM=offscreen "$build/bin/ludrim_help_check"
