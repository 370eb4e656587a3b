#!/usr/bin/env bash
# Draws the program's own pictures (logo, button pictures, icon) with ImageMagick.
# Run once after changing a picture; the PNGs are kept in the repository.
set -euo pipefail
cd "$(dirname "$0")/images"
FONT=/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf

# A small board of four by four cells: values, taken cells and the marker.
board_cells() { # x0 y0 cell
  local x0=$1 y0=$2 c=$3 texts=("03" "-07" "--" "15" "00" "<?>" "09" "-02" "10" "05" "--" "01" "-04" "08" "06" "00")
  local i=0 args=()
  for r in 0 1 2 3; do
    for col in 0 1 2 3; do
      local x=$((x0 + col * c)) y=$((y0 + r * c)) fill="#c0c0c0"
      [ "$r" -eq 1 ] && fill="#ffff00"
      [ "${texts[$i]}" = "<?>" ] && fill="#008000"
      [ "${texts[$i]}" = "--" ] && fill="#808080"
      args+=(-fill "$fill" -stroke "#404040" -draw "rectangle $x,$y $((x + c - 1)),$((y + c - 1))")
      i=$((i + 1))
    done
  done
  printf '%s\n' "${args[@]}"
}

board_texts() { # x0 y0 cell pointsize
  local x0=$1 y0=$2 c=$3 ps=$4 texts=("03" "-7" "--" "15" "00" "<?>" "09" "-2" "10" "05" "--" "01" "-4" "08" "06" "00")
  local i=0 args=(-stroke none -pointsize "$ps" -font "$FONT")
  for r in 0 1 2 3; do
    for col in 0 1 2 3; do
      local t=${texts[$i]} colour="#0000ff"
      case "$t" in
        -*) colour="#008080" ;; 00) colour="#008000" ;; 10) colour="#800000" ;; 15) colour="#ff00ff" ;;
        "<?>") colour="#000000" ;;
      esac
      [ "$t" = "--" ] && colour="#404040"
      args+=(-fill "$colour" -draw "text $((x0 + col * c + 3)),$((y0 + r * c + c / 2 + ps / 3)) '$t'")
      i=$((i + 1))
    done
  done
  printf '%s\n' "${args[@]}"
}

# Logo, 187 x 110: the board on the left, the name on the right.
mapfile -t cells < <(board_cells 8 11 22)
mapfile -t texts < <(board_texts 8 11 22 10)
convert -size 187x110 gradient:'#fdf6e3'-'#e8d9a8' "${cells[@]}" "${texts[@]}" \
  -font "$FONT" -fill '#1a3d7c' -pointsize 22 -draw "text 102,48 'Ludrim'" \
  -fill '#8a5a00' -pointsize 11 -draw "text 104,72 'a game of'" -draw "text 104,86 'numbers'" \
  -fill none -stroke '#1a3d7c' -strokewidth 2 -draw "line 102,55 180,55" \
  logo.png

# Button pictures, 32 x 32, on a transparent background.
convert -size 32x32 xc:none -fill '#2d6cc0' -stroke '#173c6e' -strokewidth 1.5 -draw "circle 16,16 16,2" \
  -stroke none -fill white -font "$FONT" -pointsize 24 -gravity center -annotate +0+1 '?' howtoplay.png
convert -size 32x32 xc:none -fill '#2f9e41' -stroke '#1b5e26' -strokewidth 1.5 -draw "circle 16,16 16,2" \
  -stroke none -fill white -draw "polygon 12,9 12,23 24,16" play.png
convert -size 32x32 xc:none -stroke '#505050' -strokewidth 2 \
  -draw "line 4,9 28,9" -draw "line 4,16 28,16" -draw "line 4,23 28,23" \
  -stroke '#303030' -strokewidth 1 -fill '#e0a020' -draw "rectangle 17,5 22,13" \
  -fill '#20a0e0' -draw "rectangle 8,12 13,20" -fill '#e04040' -draw "rectangle 20,19 25,27" preferences.png
convert -size 32x32 xc:none -fill '#c83232' -stroke '#6e1717' -strokewidth 1.5 -draw "circle 16,16 16,2" \
  -stroke white -strokewidth 3.5 -draw "line 11,11 21,21" -draw "line 21,11 11,21" exit.png

# Program icon, 64 x 64: the board alone.
mapfile -t cells < <(board_cells 0 0 16)
mapfile -t texts < <(board_texts 0 0 16 7)
convert -size 64x64 xc:'#c0c0c0' "${cells[@]}" "${texts[@]}" ../ludrim.png
