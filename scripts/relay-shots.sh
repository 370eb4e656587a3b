#!/usr/bin/env bash
# The internet game's dialogs for the README (docs/relay-*.png), under Xvfb: the Host dialog on
# each choice, the code shown, the Join dialog completing a word; in English, German and French. The tool starts its own Mosquitto
# on 127.0.0.1 and stops it; nothing leaves this machine.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target ludrim_relay_shots
for lang in "" de fr; do
  xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/ludrim_relay_shots docs $lang
done
ls docs/relay-*.png
