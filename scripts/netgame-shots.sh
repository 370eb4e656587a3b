#!/usr/bin/env bash
# The picture of a network game (docs/net-game.png): two programs on one Xvfb display, the host
# and the joiner, over 127.0.0.1; both end by themselves.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target ludrim_netgame_shots
shot=$(mktemp --suffix=.png)
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c \
  "build/bin/ludrim_netgame_shots host $port 20 9000 & h=\$!; sleep 1;
   build/bin/ludrim_netgame_shots join $port 500 8000 & j=\$!; sleep 6; import -window root '$shot'; wait \$h \$j || true"
convert "$shot" -crop 960x370+10+30 +repage docs/net-game.png
rm -f "$shot"
echo "docs/net-game.png"
