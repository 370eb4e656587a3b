#!/usr/bin/env bash
# Renders the PNGs of the program's pictures with Qt's own SVG renderer (the same that draws
# them at run time). Run once after changing an SVG; the PNGs are kept in the repository.
#  - icons/ludrim.svg: the icon's sizes for the desktop and the window icon;
#  - images/*.svg (the logo and the front screen's buttons, drawn by hand): NAME@1x/2x/3x.png, which
#    the program reads as they are on screens of those densities, so that it starts without the SVG
#    renderer. A test compares them with the SVGs, so a PNG that was not rendered again is found.
# What most starts read (the @1x pictures and the window icon's 16, 32, 64 and 128) is stored without
# compression: inflating it took about half a millisecond of every start.
# Needs Qt's SVG development files (qt6-svg-dev), which the build itself does not.
set -euo pipefail
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
g++ -std=c++17 -fPIC tools/svg2png.cpp -o "$work/svg2png" $(pkg-config --cflags --libs Qt6Gui Qt6Svg)
export QT_QPA_PLATFORM=offscreen
for size in 16 24 32 48 64 128 256; do
  case $size in 16 | 32 | 64 | 128) stored=1 ;; *) stored=0 ;; esac
  LUDRIM_PNG_STORED=$stored "$work/svg2png" icons/ludrim.svg "icons/ludrim-$size.png" "$size" "$size"
done
for picture in images/*.svg; do
  for scale in 1 2 3; do
    LUDRIM_PNG_STORED=$((scale == 1)) "$work/svg2png" "$picture" "${picture%.svg}@${scale}x.png" "x$scale"
  done
done
