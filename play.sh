#!/usr/bin/env bash
# Installs what is missing, builds the game (Release) with the title pictures it ships and runs
# it. Extra arguments go to the game, e.g. ./play.sh --size 1920x1080
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
install_missing "${GP_RUNTIME_PACKAGES[@]}"
cmake -S . -B build/play -G Ninja -DCMAKE_BUILD_TYPE=Release -DGP_BUILD_TESTS=OFF -DGP_BUILD_BENCH=OFF
cmake --build build/play --parallel "$(nproc)" --target greenpatch gp_pictures
exec build/play/greenpatch "$@"
