#!/usr/bin/env bash
# Opens every window of the program on a virtual X screen, the way a player opens them, and
# prints where each one stands (its frame, with the window manager's borders when there is one).
#
#   bash scripts/window-places.sh [WIDTHxHEIGHT] [openbox] [SHOTS-FOLDER]
#
# Needs build/bin/ludrim (the Debug build of the README) and the packages xvfb, xdotool,
# x11-utils (xwininfo, xprop), imagemagick, and openbox for the second form. The program runs
# from a temporary copy, so the build tree's data files stay as they are. With a shots folder,
# the preferences window opened from the front screen is photographed there.
set -euo pipefail
cd "$(dirname "$0")/.."

SIZE=${1:-1280x1024}
WM=${2:-none}
SHOTS=${3:-}
PROGRAM=build/bin/ludrim
[[ -x $PROGRAM ]] || { echo "build $PROGRAM first" >&2; exit 1; }

WORK=$(mktemp -d)
DISPLAY_NUMBER=$((90 + RANDOM % 100))
export DISPLAY=:$DISPLAY_NUMBER
PIDS=()
cleanup() {
    for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$WORK"
}
trap cleanup EXIT

cp "$PROGRAM" build/bin/Help.hlp "$WORK/"
touch "$WORK/ludrim.portable"
printf 'not a game' >"$WORK/broken.lgf"

Xvfb "$DISPLAY" -screen 0 "${SIZE}x24" -nolisten tcp >/dev/null 2>&1 &
PIDS+=($!)
sleep 1
if [[ $WM == openbox ]]; then
    openbox >/dev/null 2>&1 &
    PIDS+=($!)
    sleep 1
fi
(cd "$WORK" && exec ./ludrim) >/dev/null 2>&1 &
PIDS+=($!)

# The visible window whose title is exactly $1.
window() { timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1; }

# Prints: name, frame left,top width x height, frame centre.
measure() {
    local wid
    wid=$(window "$2")
    if [[ -z $wid ]]; then printf '%-34s not found\n' "$1"; return; fi
    measure_id "$1" "$wid"
}
measure_id() {
    local label=$1 wid=$2 x=0 y=0 w=0 h=0 l=0 r=0 t=0 b=0 extents
    sleep 0.5 # let a window manager settle it
    eval "$(xwininfo -id "$wid" 2>/dev/null | awk '/Absolute upper-left X/{print "x=" $4}
        /Absolute upper-left Y/{print "y=" $4} /Width:/{print "w=" $2} /Height:/{print "h=" $2}')"
    extents=$(xprop -id "$wid" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
    [[ -n $extents ]] && IFS=, read -r l r t b <<<"$extents"
    local fx=$((x - l)) fy=$((y - t)) fw=$((w + l + r)) fh=$((h + t + b))
    printf '%-34s frame %5d,%-5d %4dx%-4d centre %4d,%-4d\n' "$label" "$fx" "$fy" "$fw" "$fh" \
        $((fx + fw / 2)) $((fy + fh / 2))
}

# A key press as the player makes it, on the window titled $1 (given the keyboard first).
key() {
    xdotool windowfocus --sync "$(window "$1")" 2>/dev/null || true
    xdotool key "$2"
    sleep 0.4
}

# Presses cells of the game window's board until a move has been made: a press outside the
# mover's line does nothing.
make_move() {
    local wid menu=22 col row
    wid=$(window "$1")
    xdotool windowfocus --sync "$wid" 2>/dev/null || true
    for col in 0 1; do
        for row in 0 1 2 3 4 5 6 7 8 9; do
            xdotool mousemove --window "$wid" $((col * 28 + 14)) $((menu + row * 28 + 14)) click 1
            sleep 0.05
        done
    done
    sleep 1
}

echo "screen $SIZE, window manager: $WM"
measure "front screen" "About Ludrim"
key "About Ludrim" alt+f
measure "preferences (front, never shown)" "Preferences"
[[ -n $SHOTS ]] && import -window root "$SHOTS/preferences-from-front-$SIZE-$WM.png"
key "Preferences" Escape
key "About Ludrim" alt+p
measure "size dialog" "Select Game Size"
key "Select Game Size" Return
GAME="Ludrim \\[10 x 10\\]"
measure "game window" "$GAME"
key "$GAME" alt+h
key "$GAME" a
measure "About box" "About"
key "About" Return
key "$GAME" F3
measure "score board (F3)" "Game Board"
key "Game Board" Escape
key "$GAME" alt+h
key "$GAME" c
measure "help window" "Dudeza Ludrim Help"
xdotool windowclose "$(window "Dudeza Ludrim Help")" 2>/dev/null || key "Dudeza Ludrim Help" ctrl+w
sleep 0.4
key "$GAME" F6
measure "confirmation (size, no move yet)" "Confirm"
key "Confirm" Escape
key "$GAME" ctrl+l
measure "load dialog" "Open"
xdotool windowfocus --sync "$(window Open)" 2>/dev/null || true
xdotool type --delay 20 "$WORK/broken.lgf"
sleep 0.3
xdotool key Return
sleep 0.6
measure "error box" "Dudeza Ludrim"
xdotool key Return
sleep 0.4
make_move "$GAME"
key "$GAME" ctrl+r
measure "confirmation (resign)" "Confirm"
key "Confirm" Return
measure "score board (game over)" "Game Board"
key "Game Board" Escape
key "$GAME" F2
measure "preferences (F2)" "Preferences"
key "Preferences" Escape
key "$GAME" ctrl+q
key "About Ludrim" alt+f
measure "preferences (front, game hidden)" "Preferences"
key "Preferences" Escape
key "About Ludrim" alt+e
