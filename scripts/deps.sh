#!/usr/bin/env bash
# Installs the Debian 12 packages that are missing, for one purpose:
#   deps.sh play   what building and running the game needs;
#   deps.sh test   that, and what the tests, benchmarks, fuzz targets and install checks need.
set -euo pipefail
play=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libqt6svg6 qt6-charts-dev libqt6opengl6-dev libqt6sql6-sqlite
  fonts-liberation
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
  libsodium-dev libmosquitto-dev libsecret-1-dev
)
test=(
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xauth imagemagick xdotool
  desktop-file-utils appstream
  python3-pyatspi at-spi2-core dbus-daemon
  orca speech-dispatcher
  dpkg-dev lintian
  mosquitto python3-spake2 gnome-keyring strace
)
case "${1:-test}" in
  play) packages=("${play[@]}") ;;
  test) packages=("${play[@]}" "${test[@]}") ;;
  *) echo "usage: $0 play|test" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
