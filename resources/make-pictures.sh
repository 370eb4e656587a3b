#!/usr/bin/env bash
# Renders the program's pictures from their SVGs with Qt's own SVG renderer (the same that draws
# them at run time). Run once after changing an SVG; what it makes is kept in the repository.
#  - icons/ludrim.svg: the icon's PNG sizes for the desktop, and the bare pixels of the window
#    icon's sizes (icons/ludrim-16.rgba ... 128), which the program reads at start;
#  - images/*.svg (the logo and the front screen's buttons, drawn by hand): the bare pixels at one
#    and two pixels a point (NAME@1x.rgba, NAME@2x.rgba). On such screens the program shows them as
#    they are, so it starts without decoding a picture or loading the SVG renderer; on any other it
#    draws the SVG. A test compares them with the SVGs, so pixels not rendered again are found.
# Needs Qt's SVG development files (qt6-svg-dev), which the build itself does not.
set -euo pipefail
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
g++ -std=c++17 -fPIC tools/svg2png.cpp -o "$work/svg2png" $(pkg-config --cflags --libs Qt6Gui Qt6Svg)
export QT_QPA_PLATFORM=offscreen
for size in 16 24 32 48 64 128 256; do
  "$work/svg2png" icons/ludrim.svg "icons/ludrim-$size.png" "$size" "$size"
done
for size in 16 32 64 128; do
  "$work/svg2png" icons/ludrim.svg "icons/ludrim-$size.rgba" "$size" "$size"
done
for picture in images/*.svg; do
  for scale in 1 2; do
    "$work/svg2png" "$picture" "${picture%.svg}@${scale}x.rgba" "x$scale"
  done
done
