#!/bin/sh
# The whole playthrough: builds the Release tests and plays a new game until every place is
# open, every villager has arrived and every tool is at its top level. Writes
# docs/playthrough.md and docs/playthrough.svg; exits non-zero when the game cannot be finished
# or a milestone comes far later than docs/progression.md says. GP_PLAYTHROUGH_LOG=1 prints
# each trip and evening.
set -e
cd "$(dirname "$0")/.."
cmake -S . -B build/rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DGP_BUILD_BENCH=OFF >/dev/null
ninja -C build/rel -j4 gp_tests
exec build/rel/gp_tests --gtest_also_run_disabled_tests --gtest_filter='Playthrough.DISABLED_WholeVillage'
