#!/usr/bin/env bash
# Runs a test program beside a real Secret Service: gnome-keyring-daemon in a D-Bus session of its
# own (dbus-run-session), with a home of its own in a temporary folder, so the user's keyring is
# never touched. The daemon leaves with the session's bus when the program ends.
set -euo pipefail
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" XDG_CONFIG_HOME="$home/config"
export XDG_RUNTIME_DIR="$home/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
exec dbus-run-session -- bash -c '
  printf test | gnome-keyring-daemon --unlock --components=secrets >/dev/null
  LUDRIM_TEST_KEYRING=1 "$@"' keyring "$@"
