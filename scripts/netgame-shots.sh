#!/usr/bin/env bash
# The pictures of a network game: two programs on one Xvfb display, the host and the joiner, over
# 127.0.0.1; both end by themselves. docs/net-game.png during the game, docs/netgame-panel-cut.png
# after the host cut the line.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target ludrim_netgame_shots
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
for picture in net-game netgame-panel-cut; do
  shot=$(mktemp --suffix=.png)
  cut=""
  [ "$picture" = netgame-panel-cut ] && cut=4500
  xvfb-run -a -s "-screen 0 1280x1024x24" bash -c \
    "build/bin/ludrim_netgame_shots host $port 20 9000 $cut & h=\$!; sleep 1;
     build/bin/ludrim_netgame_shots join $port 500 8000 & j=\$!; sleep 6; import -window root '$shot'; wait \$h \$j || true"
  convert "$shot" -crop 960x370+10+30 +repage "docs/$picture.png"
  rm -f "$shot"
  echo "docs/$picture.png"
done
