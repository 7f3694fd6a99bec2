#!/usr/bin/env bash
# Installs what is missing, builds the game twice (Release, and with AddressSanitizer and
# UndefinedBehaviorSanitizer), runs the unit tests of both, the content check and the
# end-to-end scripts of tests/e2e, the reliability step (kills during saves, file-system
# faults), a short fuzzing pass over the loaders, and the web build with its browser test.
# Exits non-zero when anything fails.
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
install_missing "${GP_RUNTIME_PACKAGES[@]}" "${GP_TEST_PACKAGES[@]}"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-dummy}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
jobs=$(nproc)
start=$(date +%s)

echo "== Release build"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build/release --parallel "$jobs"
echo "== Sanitizer build (AddressSanitizer + UndefinedBehaviorSanitizer)"
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGP_SANITIZE=ON -DGP_BUILD_BENCH=OFF
cmake --build build/sanitize --parallel "$jobs"

echo "== Unit tests (Release)"
ctest --test-dir build/release --parallel "$jobs" --output-on-failure
echo "== Unit tests (sanitizers)"
ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    ctest --test-dir build/sanitize --parallel "$jobs" --output-on-failure

echo "== Content check"
build/release/greenpatch --check-content
# The authoring checks the game does not need at run time: icons in the SVG subset the
# rasteriser reads, texts long for a speech bubble (warnings).
python3 tools/check_content_db.py

echo "== End-to-end scripts (tests/e2e)"
e2e_failed=0
for script in tests/e2e/*.txt; do
    [ -e "$script" ] || continue
    case "$script" in *.then.txt) continue ;; esac
    name=$(basename "$script" .txt)
    data=$(mktemp -d)
    # NAME.then.txt, when present, is the game started again on the same data folder.
    for part in "$name" "$name.then"; do
        [ -f "tests/e2e/$part.txt" ] || continue
        out="build/release/e2e-$part.out"
        # NAME.args holds extra options for a script (the scene it starts in, say).
        args=$(cat "tests/e2e/$part.args" 2>/dev/null || true)
        # shellcheck disable=SC2086
        if ! build/release/greenpatch --headless $args --data-dir "$data" --script "tests/e2e/$part.txt" > "$out"; then
            echo "FAIL $part: exit code non-zero"; cat "$out"; e2e_failed=1
        elif [ -f "tests/e2e/$part.expected" ] && ! diff -u "tests/e2e/$part.expected" "$out"; then
            echo "FAIL $part: output differs from tests/e2e/$part.expected"; e2e_failed=1
        else
            echo "ok   $part"
        fi
    done
    rm -rf "$data"
done
# NAME.sh chains several runs (a game moved to a fresh data folder, say) and checks them itself.
for chain in tests/e2e/*.sh; do
    [ -e "$chain" ] || continue
    if bash "$chain" build/release/greenpatch "build/release/e2e-$(basename "$chain" .sh).out"; then
        echo "ok   $(basename "$chain" .sh)"
    else
        echo "FAIL $(basename "$chain" .sh)"; e2e_failed=1
    fi
done
[ "$e2e_failed" -eq 0 ]

echo "== Reliability: kills during saves and settings, file-system faults, two copies (bounded)"
# The kill test with more tries than the unit run, and the file-system cases (a full disk by a
# file-size limit, a read-only folder and an unreadable save as another user, a folder or a
# pipe in the way, two copies on one folder).
GP_KILL_TRIES=300 timeout 120 build/release/gp_tests --gtest_filter='KillTest.*:SaveFaults.*' --gtest_brief=1 \
    | tee build/release/reliability.out
grep -q "0 unreadable saves, 0 lost settings" build/release/reliability.out
# The game itself on one data folder: a second copy is turned away while the first holds it.
data=$(mktemp -d)
if flock "$data/greenpatch.lock" build/release/greenpatch --headless --data-dir "$data" --script /dev/null \
    > "$data/second.out" 2>&1; then
    echo "FAIL a second copy started on a data folder in use"; exit 1
fi
grep -q "already running" "$data/second.out" || { cat "$data/second.out"; exit 1; }
# A save under the name that is a pipe is refused at once with a message, never a hang.
mkfifo "$data/ref.dat"
if timeout 20 build/release/greenpatch --headless --data-dir "$data" --script /dev/null > "$data/fifo.out" 2>&1; then
    echo "FAIL the game started over a pipe named ref.dat"; exit 1
fi
grep -q "not a plain file" "$data/fifo.out" || { cat "$data/fifo.out"; exit 1; }
rm -rf "$data"
echo "ok   reliability"

echo "== Fuzzing the save loaders, the --state reader and the content loaders over their seed corpus"
tools/run-fuzz.sh build/fuzz 15

echo "== Web build and browser test (headless Chromium)"
GP_DESKTOP_EXE="$PWD/build/release/greenpatch" GP_WEB_BUILD="$PWD/build/web" tools/web/test.sh

echo "== all tests passed in $(( $(date +%s) - start )) s"
echo "test suites: 6 passed, 0 failed"
