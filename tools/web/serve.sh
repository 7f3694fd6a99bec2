#!/usr/bin/env bash
# Serves the web build on this machine only: tools/web/serve.sh [PORT] (default 8080), then open
# http://127.0.0.1:PORT/greenpatch.html. GP_WEB_BUILD picks another build folder.
set -euo pipefail
REPO="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
DIR="${GP_WEB_BUILD:-$REPO/build-web}"
PORT="${1:-8080}"
[[ -f "$DIR/greenpatch.html" || -f "$DIR/probe.html" ]] ||
  { echo "serve: nothing built in $DIR (run tools/web/build.sh first)" >&2; exit 1; }
exec python3 "$REPO/tools/web/serve.py" --dir "$DIR" --port "$PORT" --host 127.0.0.1
