#!/usr/bin/env bash
# Takes the screenshot set of the game: the title, the house, every place of a late game, the
# map with the whole village on it and a quest reward with its friendship "+N" and confetti,
# at each screen shape below (one with a simulated notch on the left) and in both languages.
#   tools/screenshots.sh [OUT_DIR] [GREENPATCH]   (default /tmp/shots, build/rel/greenpatch)
# Writes OUT_DIR/SIZE[-notch]-LANG/NN-WHAT.png. Each trip costs game hours, so the tour is cut
# into runs that each start again from the prepared state at six in the morning. SHOTS_JOBS
# (default 2) screen shapes and languages are taken at once.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-/tmp/shots}
game=${2:-build/rel/greenpatch}
here=tools/screenshots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# size, extra options, folder suffix
configs=(
    "2340x1080||"
    "1920x1080||"
    "1600x1000||"
    "1024x768||"
    "2340x1080|--safe-area 132,0,0,0|-notch"
)
# shellcheck disable=SC2088 # the runner's own path: "~" is the long-lived root
canvas='~/GameManager/MainCanvas'

# The script head: no tutorial, no rating prompt, out of the title into the house.
start() {
    cat <<HEAD
seed 1
prefs set tut 1
prefs set rate -1
wait 1.2
HEAD
}
# A trip by the map and a picture of the place.
visit() {
    printf 'tap %s/Menu/Map\nwait 1\ntap %s/MapPanel/Frame/Bg/%s\nwait 2\nscreenshot %s/%s.png\n' \
        "$canvas" "$canvas" "$1" "$2" "$3"
}

# One screen shape in one language.
shoot() {
    local size=$1 extra=$2 suffix=$3 lang=$4
    local dir="$out/$size$suffix-$lang" data="$work/data-$size$suffix-$lang" run
    local scripts="$work/scripts-$size$suffix-$lang"
    mkdir -p "$dir" "$data" "$scripts"
    printf 'prefs set Lang %s\nquit\n' "$lang" >"$scripts/lang.txt"
    # shellcheck disable=SC2086
    "$game" --headless --size "$size" $extra --data-dir "$data" --script "$scripts/lang.txt" >/dev/null 2>&1

    { start
      echo "wait 2"  # the title has faded in
      echo "screenshot $dir/00-title.png"
      echo "tap Canvas/StartButton"
      echo "wait 2"
      echo "screenshot $dir/01-inhouse.png"
      echo "tap door"
      echo "wait 2"
      echo "screenshot $dir/02-home.png"
      echo "tap $canvas/Menu/Map"
      echo "wait 1.5"
      echo "screenshot $dir/03-map.png"
      echo "tap $canvas/MapPanel/Frame/Close"
      echo "wait 0.5"
      visit Engineer "$dir" 04-engineer
      visit Farm "$dir" 05-farm
      visit Livestock "$dir" 06-livestock
      visit Farmhouse "$dir" 07-farmhouse
      echo quit; } >"$scripts/tour1.txt"
    { start
      echo "tap Canvas/StartButton"
      echo "wait 2"
      echo "tap door"
      echo "wait 2"
      visit Lakehouse "$dir" 08-lakehouse
      visit FlowerShop "$dir" 09-flowershop
      visit MarketUp "$dir" 10-marketup
      visit MarketDown "$dir" 11-marketdown
      echo quit; } >"$scripts/tour2.txt"
    { start
      echo "tap Canvas/StartButton"
      echo "wait 2"
      echo "tap door"
      echo "wait 2"
      visit Activities "$dir" 12-activities
      echo quit; } >"$scripts/tour3.txt"
    # The first quest of a new game handed in: the friendship "+N" and the confetti
    # over the conversation.
    { start
      echo "tap Canvas/StartButton"
      echo "wait 2"
      echo "tap door"
      echo "wait 2"
      echo "tap ~/GameManager/People/engineer"
      echo "wait 2"
      echo "screenshot $dir/13-greeting.png"
      echo "tap $canvas/Dialog/Box/TextPanel"
      echo "wait 1"
      echo "screenshot $dir/14-quests.png"
      echo "tap $canvas/Dialog/Box/QuestList/List/engineer_hoe"
      echo "wait 2"
      echo "screenshot $dir/15-questbox.png"
      echo "tap $canvas/Dialog/Box/QuestBox/Box/Buttons/Trade"
      echo "wait 3"
      echo "tap $canvas/Dialog/Box/QuestBox/Box/Buttons/Complete"
      echo "wait 0.4"
      echo "screenshot $dir/16-reward.png"
      echo "wait 0.6"
      echo "screenshot $dir/17-reward-later.png"
      echo quit; } >"$scripts/reward.txt"
    for run in tour1 tour2 tour3; do
        # shellcheck disable=SC2086
        "$game" --headless --size "$size" $extra --state "$here/late-game.json" --data-dir "$data" \
            --script "$scripts/$run.txt" >"$scripts/$run.out" 2>&1 || { echo "failed: $size$suffix $lang $run"; tail -5 "$scripts/$run.out"; }
    done
    rm -f "$data/ref.dat" "$data/ref.dat.bak" "$data"/ref.dat.before-state
    # shellcheck disable=SC2086
    "$game" --headless --size "$size" $extra --state "$here/reward.json" --data-dir "$data" \
        --script "$scripts/reward.txt" >"$scripts/reward.out" 2>&1 || { echo "failed: $size$suffix $lang reward"; tail -5 "$scripts/reward.out"; }
    echo "$dir"
}

jobs_max=${SHOTS_JOBS:-2}
for config in "${configs[@]}"; do
    IFS='|' read -r size extra suffix <<<"$config"
    for lang in EN TH; do
        while [ "$(jobs -rp | wc -l)" -ge "$jobs_max" ]; do wait -n || true; done
        shoot "$size" "$extra" "$suffix" "$lang" &
    done
done
wait
