#!/usr/bin/env bash
# Browser test of the web build: tools/web/test.sh [--probe]
# Builds (when needed), serves the build on a free loopback port, drives it in Debian's headless
# Chromium through playwright-core (web/test/first-scene.mjs) and ends with "web: N passed, N failed".
# The game's shots are compared with the desktop build's (see web/test/first-scene.steps).
# GP_WEB_BUILD picks the build folder, GP_WEB_SHOTS where screenshots go (default <build>/shots),
# GP_WEB_NO_BUILD=1 tests what is already built, GP_DESKTOP_EXE names a desktop build to use.
set -uo pipefail
REPO="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

PROBE=0
for arg in "$@"; do
  case "$arg" in
    --probe) PROBE=1 ;;
    -h|--help) sed -n '2,7p' "${BASH_SOURCE[0]}"; exit 0 ;;
    *) echo "test: unknown option $arg" >&2; exit 2 ;;
  esac
done
if ((PROBE)); then
  OUT="${GP_WEB_BUILD:-$REPO/build-web-probe}"; PAGE=probe.html; BUILD_ARGS=(--probe)
else
  OUT="${GP_WEB_BUILD:-$REPO/build-web}"; PAGE=greenpatch.html; BUILD_ARGS=()
fi
export GP_WEB_BUILD="$OUT"

# Ends the run with the closing line; failures before the browser ran count as one failed test.
fail_early() {
  echo "test: $*" >&2
  echo "web: 0 passed, 1 failed"
  exit 1
}

if [[ "${GP_WEB_NO_BUILD:-0}" != 1 ]]; then
  GP_WEB_WITH_BROWSER=1 "$REPO/tools/web/build.sh" "${BUILD_ARGS[@]}" || fail_early "the web build failed"
fi
[[ -f "$OUT/$PAGE" ]] || fail_early "no $OUT/$PAGE (build it with tools/web/build.sh ${BUILD_ARGS[*]})"
command -v chromium >/dev/null 2>&1 || fail_early "no chromium on PATH (apt-get install chromium)"

# playwright-core only, at the locked version; it never downloads a browser.
PINNED="$(sed -n 's/.*"playwright-core": *"\([^"]*\)".*/\1/p' "$REPO/web/package.json")"
INSTALLED="$(sed -n 's/^ *"version": *"\([^"]*\)".*/\1/p' "$REPO/web/node_modules/playwright-core/package.json" 2>/dev/null | head -n1)"
if [[ "$INSTALLED" != "$PINNED" ]]; then
  (cd "$REPO/web" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund >&2) ||
    fail_early "npm ci in web/ failed"
fi

for f in "$OUT"/*.wasm "$OUT"/*.data "$OUT"/*.js "$OUT/$PAGE"; do
  [[ "${GP_WEB_NO_BUILD:-0}" == 1 ]] || break  # build.sh has just printed them
  [[ -f "$f" ]] || continue
  printf 'size: %-18s %9d bytes, %9d gzipped\n' "$(basename "$f")" "$(stat -c %s "$f")" "$(gzip -9c "$f" | wc -c)"
done

SHOTS="${GP_WEB_SHOTS:-$OUT/shots}"
EXTRA=()
if ((!PROBE)); then
  # The game's shots are compared with the desktop build's pictures of the same moments, made by
  # its automation runner (headless, software drawing). GP_DESKTOP_EXE names a desktop build;
  # otherwise one is built beside the web build.
  DESKTOP="${GP_DESKTOP_EXE:-}"
  if [[ -z "$DESKTOP" ]]; then
    DESK_BUILD="$OUT/desktop-ref"
    if [[ ! -f "$DESK_BUILD/build.ninja" ]]; then
      cmake -S "$REPO" -B "$DESK_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGP_BUILD_TESTS=OFF \
        -DGP_BUILD_BENCH=OFF >"$OUT/desktop-ref.configure.log" 2>&1 ||
        { tail -n 30 "$OUT/desktop-ref.configure.log" >&2; fail_early "the desktop reference build could not be configured"; }
    fi
    cmake --build "$DESK_BUILD" --target greenpatch -j "${GP_WEB_JOBS:-$(nproc)}" >"$OUT/desktop-ref.build.log" 2>&1 ||
      { grep -E "error|FAILED" "$OUT/desktop-ref.build.log" | head -n 20 >&2; fail_early "the desktop reference build failed"; }
    DESKTOP="$DESK_BUILD/greenpatch"
  fi
  rm -rf "$SHOTS"
  (cd "$REPO/web" && node test/make-reference.mjs --exe "$DESKTOP" --steps test/first-scene.steps \
    --out "$SHOTS/reference" --size 1280x720 >/dev/null) || fail_early "could not record the desktop reference"
  EXTRA=(--reference "$SHOTS/reference/reference.json")
fi

SERVE_LOG="$(mktemp)"
python3 -u "$REPO/tools/web/serve.py" --dir "$OUT" --port 0 --host 127.0.0.1 --quiet >"$SERVE_LOG" 2>&1 &
SERVER=$!
trap 'kill "$SERVER" 2>/dev/null; wait "$SERVER" 2>/dev/null; rm -f "$SERVE_LOG"' EXIT
URL=""
for _ in $(seq 1 100); do
  URL="$(sed -n 's/^serving .* at \(http:[^ ]*\)$/\1/p' "$SERVE_LOG")"
  [[ -n "$URL" ]] && break
  kill -0 "$SERVER" 2>/dev/null || break
  sleep 0.1
done
[[ -n "$URL" ]] || { cat "$SERVE_LOG" >&2; fail_early "the loopback server did not start"; }

cd "$REPO/web" || fail_early "no web/ folder"
node test/first-scene.mjs --url "${URL}${PAGE}" --shots "$SHOTS" "${EXTRA[@]}"
STATUS=$?
if ((STATUS != 0)) && ((STATUS != 1)); then
  # The test script itself broke before printing its closing line.
  echo "web: 0 passed, 1 failed"
fi
exit "$STATUS"
