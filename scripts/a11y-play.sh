#!/usr/bin/env bash
# Plays a whole game against the computer through the accessibility bus alone, as a screen reader
# would (scripts/a11y-play.py): on a virtual X screen, in a private D-Bus session that starts the
# accessibility bus, with the program in a temporary portable folder (default settings, its own
# score board). Bounded in time; fails on any unnamed control the game meets.
#   a11y-play.sh [build-dir]     default: build
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
[ -x "$build/bin/ludrim" ] || { echo "no $build/bin/ludrim: build it first" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$build/bin/ludrim" "$build/bin/Help.hlp" "$work/"
touch "$work/ludrim.portable"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# Inside the D-Bus session the player starts the program once it listens, and ends it.
cat > "$work/session.sh" <<'EOF'
set -u
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
timeout 240 /usr/bin/python3 "$2" "$1/ludrim" "$1/ludrim.log"
status=$?
if [ $status -ne 0 ]; then
  echo "-- program output:"
  cat "$1/ludrim.log"
fi
exit $status
EOF
xvfb-run -a -s "-screen 0 1280x1024x24" \
  timeout 300 dbus-run-session -- bash "$work/session.sh" "$work" "$PWD/scripts/a11y-play.py"
