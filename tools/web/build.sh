#!/usr/bin/env bash
# Builds the game for the browser: tools/web/build.sh [--probe]
#   -> build-web/greenpatch.{html,js,wasm,data}   (GP_WEB_BUILD overrides the folder)
# --probe builds the small toolchain check in tools/web/probe instead (build-web-probe/probe.html).
# The SDL2 libraries for WebAssembly come from tools/web/build-deps.sh (cached after the first run).
set -euo pipefail
REPO="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

PROBE=0
for arg in "$@"; do
  case "$arg" in
    --probe) PROBE=1 ;;
    -h|--help) sed -n '2,5p' "${BASH_SOURCE[0]}"; exit 0 ;;
    *) echo "build: unknown option $arg" >&2; exit 2 ;;
  esac
done

START=$(date +%s)
PREFIX="$("$REPO/tools/web/build-deps.sh" | tail -n1)"
[[ -f "$PREFIX/.complete" ]] || { echo "build: web libraries not ready in $PREFIX" >&2; exit 1; }
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

if ((PROBE)); then
  SRC="$REPO/tools/web/probe"
  OUT="${GP_WEB_BUILD:-$REPO/build-web-probe}"
else
  SRC="$REPO"
  OUT="${GP_WEB_BUILD:-$REPO/build-web}"
fi

mkdir -p "$OUT"
# Ninja reconfigures by itself when a CMake file changes; a new library prefix needs a new cache.
if [[ ! -f "$OUT/build.ninja" ]] || ! grep -qxF "GP_WEB_DEPS:PATH=$PREFIX" "$OUT/CMakeCache.txt"; then
  rm -f "$OUT/CMakeCache.txt"
  emcmake cmake -S "$SRC" -B "$OUT" -G Ninja \
    -DCMAKE_BUILD_TYPE="${GP_WEB_BUILD_TYPE:-Release}" \
    -DCMAKE_FIND_ROOT_PATH="$PREFIX" -DGP_WEB_DEPS="$PREFIX" >"$OUT/configure.log" 2>&1 ||
    { cat "$OUT/configure.log" >&2; echo "build: configure failed" >&2; exit 1; }
fi
cmake --build "$OUT" --target web -j "${GP_WEB_JOBS:-$(nproc)}"

echo "build: web build ready in $OUT ($(($(date +%s) - START)) s)"
for f in "$OUT"/*.wasm "$OUT"/*.data "$OUT"/*.js; do
  [[ -f "$f" ]] || continue
  printf 'build:   %-18s %9d bytes, %9d gzipped\n' "$(basename "$f")" "$(stat -c %s "$f")" "$(gzip -9c "$f" | wc -c)"
done
