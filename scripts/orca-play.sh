#!/usr/bin/env bash
# Plays a whole 5 x 5 game against the computer with the keys alone while Orca, the screen reader,
# listens (scripts/orca-play.py), and fails when a move, a score, the turn or the result was on
# screen but never in what Orca said. On a virtual X screen, in a private D-Bus session that starts
# the accessibility bus; speech-dispatcher speaks through a stand-in synthesiser that only logs each
# text and takes as long as a fast voice would. Bounded in time; every process it starts is stopped.
#   orca-play.sh [build-dir]     default: build
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
[ -x "$build/bin/ludrim" ] || { echo "no $build/bin/ludrim: build it first" >&2; exit 2; }
command -v orca >/dev/null || { echo "no orca: bash scripts/deps.sh test" >&2; exit 2; }
# Orca runs once per user: it refuses to start beside another one of this user.
if pgrep -u "$(id -u)" -x orca >/dev/null; then
  echo "another Orca runs for this user; Orca starts no second one" >&2
  exit 2
fi
work=$(mktemp -d)
[ -n "${ORCA_PLAY_KEEP:-}" ] && echo "work folder: $work"
trap '[ -n "${ORCA_PLAY_KEEP:-}" ] || rm -rf "$work"' EXIT
cp "$build/bin/ludrim" "$build/bin/Help.hlp" "$work/"
touch "$work/ludrim.portable"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME/speech-dispatcher/modules" "$work/speechd"
chmod 700 "$XDG_RUNTIME_DIR"

# The stand-in synthesiser: about 25 characters a second, a fast voice (some 300 words a minute).
cat > "$work/say.sh" <<'EOF2'
#!/bin/sh
printf '%s\n' "$1" >> "$(dirname "$0")/synthesised.log"
n=$(printf '%s' "$1" | wc -c)
sleep "$(awk -v n="$n" 'BEGIN { printf "%.2f", 0.1 + n / 25 }')"
EOF2
chmod +x "$work/say.sh"
cat > "$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<EOF2
AddModule "logger" "sd_generic" "logger.conf"
DefaultModule logger
LanguageDefaultModule "en" "logger"
LogDir "$work/speechd"
AudioOutputMethod "libao"
EOF2
# The synthesiser makes no sound; the module's sound output goes nowhere.
echo "default_driver=null" > "$HOME/.libao"
cat > "$XDG_CONFIG_HOME/speech-dispatcher/modules/logger.conf" <<EOF2
GenericExecuteSynth "$work/say.sh \'\$DATA\'"
AddVoice "en" "MALE1" "logger"
GenericLanguage "en" "en" "utf-8"
EOF2

export LANG=C.UTF-8 LANGUAGE=en
xvfb-run -a -s "-screen 0 1280x1024x24" \
  timeout 300 dbus-run-session -- timeout 280 /usr/bin/python3 "$PWD/scripts/orca-play.py" "$work"
