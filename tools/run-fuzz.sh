#!/bin/sh
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UBSan) in the given build
# folder and runs each over its committed seed corpus for a while: the two save loaders, the
# --state JSON reader and the content loaders.
#   tools/run-fuzz.sh BUILD_DIR [SECONDS_PER_TARGET]   (default 20 seconds)
# New inputs the fuzzer finds go to BUILD_DIR/fuzz-work/<target>; crashes to BUILD_DIR/fuzz-crashes.
set -eu
build=${1:?usage: tools/run-fuzz.sh BUILD_DIR [SECONDS_PER_TARGET]}
seconds=${2:-20}
src=$(cd "$(dirname "$0")/.." && pwd)

cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DGP_BUILD_FUZZ=ON -DGP_SANITIZE=ON -DGP_BUILD_TESTS=OFF -DGP_BUILD_BENCH=OFF \
    -DCMAKE_C_FLAGS=-fsanitize=fuzzer-no-link -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link
ninja -C "$build" fuzz_load_from_string fuzz_save_file fuzz_prepared_state fuzz_content

mkdir -p "$build/fuzz-crashes"
status=0
for target in load_from_string save_file prepared_state content; do
    work="$build/fuzz-work/$target"
    mkdir -p "$work"
    echo "== fuzz_$target for ${seconds}s"
    "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$build/fuzz-crashes/$target-" "$work" "$src/fuzz/corpus/$target" || status=1
done
exit $status
