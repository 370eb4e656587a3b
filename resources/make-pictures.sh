#!/usr/bin/env bash
# Renders the icon's PNG sizes from icons/ludrim.svg with Qt's own SVG renderer (the same that
# draws the program's pictures). Run once after changing the icon; the PNGs are kept in the
# repository. The logo and the button pictures (images/*.svg) are drawn by hand and used as SVG.
set -euo pipefail
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
g++ -std=c++17 -fPIC tools/svg2png.cpp -o "$work/svg2png" $(pkg-config --cflags --libs Qt6Gui Qt6Svg)
for size in 16 24 32 48 64 128 256; do
  QT_QPA_PLATFORM=offscreen "$work/svg2png" icons/ludrim.svg "icons/ludrim-$size.png" "$size" "$size"
done
