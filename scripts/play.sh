#!/usr/bin/env bash
# Installs what is missing, builds the game (Release, in build-release/) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh play
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUDRIM_BUILD_TESTS=OFF -DLUDRIM_BUILD_BENCH=OFF
cmake --build build-release --target ludrim
exec build-release/bin/ludrim
