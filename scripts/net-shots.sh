#!/usr/bin/env bash
# The picture of the network game's Host and Join dialogs (docs/net-dialogs.png), under Xvfb.
# The Host dialog listens on 127.0.0.1 only while the picture is taken; the program ends by itself.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target ludrim_net_shots
shot=$(mktemp --suffix=.png)
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c \
  "build/bin/ludrim_net_shots 4000 & p=\$!; sleep 2.5; import -window root '$shot'; wait \$p"
convert "$shot" -crop 870x260+30+30 +repage docs/net-dialogs.png
rm -f "$shot"
echo "docs/net-dialogs.png"
