#!/usr/bin/env bash
# Builds the C libraries the web build links (SDL2, FreeType, HarfBuzz, SDL2_ttf, SDL2_image,
# SDL2_mixer, OpenSSL's libcrypto, libdatrie and libthai) for WebAssembly from Debian's own source
# packages, as static libraries in a prefix.
#
# The prefix is cached outside the repository, keyed by the library versions and this script:
#   ${GP_WEB_DEPS:-$HOME/.cache/greenpatch/web-deps-<hash>}
# A second run with a complete prefix returns at once. The last line printed is the prefix path.
#
# Emscripten's own SDL ports download their sources when first used, which cannot work offline,
# so the sources come from the Debian archive through a source list of our own (the system's
# apt configuration is left untouched).
set -euo pipefail

SCRIPT_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

# Debian source package, upstream version expected.
DEPS=(
  "libsdl2 2.26.5"
  "freetype 2.12.1"
  "harfbuzz 6.0.0"
  "libsdl2-ttf 2.20.1"
  "libsdl2-image 2.6.3"
  "libsdl2-mixer 2.6.2"
  "openssl 3.0."
  "libdatrie 0.2.13"
  "libthai 0.1.29"
)
# The Debian release whose source packages hold those versions: this machine's by default.
SUITE="${GP_WEB_DEBIAN_SUITE:-$(. /etc/os-release 2>/dev/null && echo "${VERSION_CODENAME:-}")}"
SUITE="${SUITE:-bookworm}"
JOBS="${GP_WEB_JOBS:-$(nproc)}"

log() { echo "web-deps: $*" >&2; }
die() { echo "web-deps: error: $*" >&2; exit 1; }

# Installs the Debian packages the web build needs, only those that are missing.
ensure_packages() {
  # libthai-data holds the Thai word breaker's dictionary, which the page ships.
  local wanted=(emscripten dpkg-dev cmake ninja-build python3 fonts-thai-tlwg fonts-noto-core libthai-data)
  if [[ "${GP_WEB_WITH_BROWSER:-0}" == 1 ]]; then wanted+=(chromium); fi
  command -v npm >/dev/null 2>&1 || wanted+=(npm)
  command -v node >/dev/null 2>&1 || wanted+=(nodejs)
  local missing=()
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  # python3 may come from outside Debian (pyenv); only ask apt for it if none is on PATH.
  if command -v python3 >/dev/null 2>&1; then
    local filtered=()
    for p in "${missing[@]}"; do [[ "$p" == python3 ]] || filtered+=("$p"); done
    missing=("${filtered[@]+"${filtered[@]}"}")
  fi
  if ((${#missing[@]})); then
    log "installing Debian packages: ${missing[*]}"
    local sudo=()
    [[ "$(id -u)" == 0 ]] || sudo=(sudo)
    "${sudo[@]}" apt-get update -o DPkg::Lock::Timeout=600 >&2
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends \
      -o DPkg::Lock::Timeout=600 "${missing[@]}" >&2
  fi
}

ensure_packages
command -v emcc >/dev/null || die "emcc not found after installing emscripten"
# Debian's emscripten needs Debian's acorn, which a Node from elsewhere does not see by default.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

# sed reads the whole output: with head, emcc can die of a closed pipe and fail the run.
EMCC_VERSION="$(emcc --version | sed -n 1p)"
KEY="$( { printf '%s\n' "${DEPS[@]}" "$SUITE" "$EMCC_VERSION"; cat "${BASH_SOURCE[0]}" "$SCRIPT_DIR/apt-sources.py" "$SCRIPT_DIR/thai/CMakeLists.txt"; } | sha256sum | cut -c1-16)"
PREFIX="${GP_WEB_DEPS:-${XDG_CACHE_HOME:-$HOME/.cache}/greenpatch/web-deps-$KEY}"
STAMP="$PREFIX/.complete"

if [[ -f "$STAMP" ]]; then
  log "cached libraries in $PREFIX"
  echo "$PREFIX"
  exit 0
fi

mkdir -p "$(dirname "$PREFIX")"
# One build at a time per prefix; a second caller waits and then finds the stamp.
exec 9>"$PREFIX.lock"
flock 9
if [[ -f "$STAMP" ]]; then
  log "cached libraries in $PREFIX"
  echo "$PREFIX"
  exit 0
fi

START=$(date +%s)
WORK="$PREFIX.work"
rm -rf "$PREFIX" "$WORK"
mkdir -p "$PREFIX" "$WORK/src" "$WORK/build"

# --- sources -------------------------------------------------------------------------------
APT="$WORK/apt"
mkdir -p "$APT/lists/partial" "$APT/cache/archives/partial" "$APT/sources.list.d" "$APT/preferences.d"
# Source entries mirror the binary ones this system already uses for the release (same archives,
# same keys); the system's own lists are only read.
"$SCRIPT_DIR/apt-sources.py" "$SUITE" >"$APT/sources.list"
[[ -s "$APT/sources.list" ]] || die "no Debian $SUITE archive in this system's apt sources"
APT_OPTS=(
  -o "Dir::Etc::SourceList=$APT/sources.list"
  -o "Dir::Etc::SourceParts=$APT/sources.list.d"
  -o "Dir::Etc::Preferences=$APT/preferences"
  -o "Dir::Etc::PreferencesParts=$APT/preferences.d"
  -o "Dir::State::Lists=$APT/lists"
  -o "Dir::Cache=$APT/cache"
  -o "APT::Sandbox::User=root"
)
log "fetching source lists for $SUITE"
apt-get "${APT_OPTS[@]}" update >&2

# When a mirror has a version's .dsc and upstream tarball but not its Debian diff, apt-get source
# stops without unpacking. The upstream tarball is then unpacked by hand, once its size and SHA-256
# match the .dsc (which apt checked against the archive's signed index). Only for a source with
# one upstream tarball: unpack_orig <package> <version>
unpack_orig() {
  local pkg="$1" v="$2" dsc sum size file dir
  dsc="$WORK/src/${pkg}_${v#*:}.dsc"
  [[ -f "$dsc" ]] || return 1
  read -r sum size file < <(awk '/^Checksums-Sha256:/{on=1; next} /^[^ ]/{on=0} on && $3 ~ /\.orig\.tar\./' "$dsc") || return 1
  [[ -n "${file:-}" && -f "$WORK/src/$file" ]] || return 1
  [[ "$(awk '/^Checksums-Sha256:/{on=1; next} /^[^ ]/{on=0} on && $3 ~ /\.orig-/' "$dsc")" == "" ]] || return 1
  [[ "$(stat -c %s "$WORK/src/$file")" == "$size" ]] || return 1
  echo "$sum  $WORK/src/$file" | sha256sum -c --quiet - >&2 || return 1
  dir="$WORK/src/$pkg-orig"
  rm -rf "$dir" && mkdir -p "$dir"
  tar -xf "$WORK/src/$file" -C "$dir" --strip-components=1 || return 1
  SRC[$pkg]="$dir"
  log "fetched $pkg $v without Debian's packaging diff (the mirror lacks it): upstream tarball $file"
}

# Unpacks the source of one package with the expected upstream version. The newest version
# listed is tried first; when a mirror lacks its files the older listed ones are tried in turn.
fetch_source() {
  local pkg="$1" ver="$2" v
  local -a versions
  mapfile -t versions < <(apt-cache "${APT_OPTS[@]}" showsrc "$pkg" |
    awk -v p="$pkg" '/^Package:/{cur=$2} /^Version:/{if (cur==p) print $2}' | sort -V -r -u)
  for v in "${versions[@]}"; do
    local upstream="${v#*:}"
    upstream="${upstream%-*}"
    [[ "$upstream" == "$ver"* ]] || continue
    if (cd "$WORK/src" && apt-get "${APT_OPTS[@]}" source "$pkg=$v" >"$WORK/src/$pkg.log" 2>&1); then
      SRC[$pkg]="$(find "$WORK/src" -maxdepth 1 -type d -name "$pkg-$ver*" | head -n1)"
      [[ -n "${SRC[$pkg]}" ]] || die "$pkg $v unpacked to an unexpected folder"
      log "fetched $pkg $v"
      return 0
    fi
    unpack_orig "$pkg" "$v" && return 0
    log "$pkg $v could not be fetched, trying an older listed version"
  done
  cat "$WORK/src/$pkg.log" >&2 2>/dev/null || true
  die "no fetchable source of $pkg $ver (listed: ${versions[*]:-none})"
}

declare -A SRC
for entry in "${DEPS[@]}"; do
  read -r pkg ver <<<"$entry"
  fetch_source "$pkg" "$ver"
done

# --- builds --------------------------------------------------------------------------------
# Built for size (-Os): the libraries are most of what a phone downloads (SDL2_image excepted).
COMMON=(
  -G Ninja
  -DCMAKE_BUILD_TYPE=MinSizeRel
  -DCMAKE_INSTALL_PREFIX="$PREFIX"
  -DCMAKE_PREFIX_PATH="$PREFIX"
  -DCMAKE_FIND_ROOT_PATH="$PREFIX"
  -DBUILD_SHARED_LIBS=OFF
  -DCMAKE_POSITION_INDEPENDENT_CODE=OFF
)

# Configures, builds and installs one library: build_one <name> <source dir> [cmake args...]
build_one() {
  local name="$1" src="$2"
  shift 2
  local b="$WORK/build/$name" t0
  t0=$(date +%s)
  log "building $name"
  emcmake cmake -S "$src" -B "$b" "${COMMON[@]}" "$@" >"$b.configure.log" 2>&1 ||
    { tail -n 40 "$b.configure.log" >&2; die "$name: configure failed (log $b.configure.log)"; }
  cmake --build "$b" -j "$JOBS" >"$b.build.log" 2>&1 ||
    { tail -n 40 "$b.build.log" >&2; die "$name: build failed (log $b.build.log)"; }
  cmake --install "$b" >"$b.install.log" 2>&1 ||
    { tail -n 40 "$b.install.log" >&2; die "$name: install failed"; }
  log "built $name in $(($(date +%s) - t0)) s"
}

build_one sdl2 "${SRC[libsdl2]}" \
  -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF -DSDL2_DISABLE_SDL2MAIN=OFF

build_one freetype "${SRC[freetype]}" \
  -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON

build_one harfbuzz "${SRC[harfbuzz]}" \
  -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF -DHB_HAVE_GLIB=OFF \
  -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF -DHB_HAVE_INTROSPECTION=OFF -DBUILD_TESTING=OFF

SDL_ADDON=(-DSDL2_DIR="$PREFIX/lib/cmake/SDL2")

build_one sdl2_ttf "${SRC[libsdl2-ttf]}" "${SDL_ADDON[@]}" \
  -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF

# SDL2_image for speed rather than size: its SVG rasteriser draws the first frame's pictures.
build_one sdl2_image "${SRC[libsdl2-image]}" "${SDL_ADDON[@]}" -DCMAKE_BUILD_TYPE=Release \
  -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=ON -DSDL2IMAGE_SVG=ON \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF

build_one sdl2_mixer "${SRC[libsdl2-mixer]}" "${SDL_ADDON[@]}" \
  -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_FLAC=ON -DSDL2MIXER_FLAC_LIBFLAC=OFF -DSDL2MIXER_FLAC_DRFLAC=ON \
  -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF \
  -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON

# libcrypto for the save file's cipher. OpenSSL has its own Configure; its generic 32-bit target
# without assembly, threads, sockets or loadable modules is what WebAssembly can run.
build_openssl() {
  local src="${SRC[openssl]}" t0
  t0=$(date +%s)
  log "building openssl (libcrypto)"
  (
    cd "$src"
    ./Configure linux-generic32 no-asm no-threads no-shared no-pic no-dso no-engine no-tests \
      no-ui-console no-afalgeng no-async no-sock no-secure-memory \
      --prefix="$PREFIX" --openssldir="$PREFIX/ssl" --libdir=lib \
      CC=emcc AR=emar RANLIB=emranlib CFLAGS=-Os &&
      make -j "$JOBS" build_libs && make install_dev
  ) >"$WORK/build/openssl.log" 2>&1 ||
    { tail -n 40 "$WORK/build/openssl.log" >&2; die "openssl: build failed (log $WORK/build/openssl.log)"; }
  log "built openssl in $(($(date +%s) - t0)) s"
}
build_openssl

# libdatrie and libthai (Thai word breaking) through a small CMake file of our own over their
# sources; see tools/web/thai/CMakeLists.txt for why not their autotools build.
build_one thai "$SCRIPT_DIR/thai" \
  -DDATRIE_SOURCE="${SRC[libdatrie]}" -DTHAI_SOURCE="${SRC[libthai]}" -DTHAI_DICT_DIR=/usr/share/libthai

for lib in libthai.a libdatrie.a libcrypto.a libSDL2.a libSDL2_ttf.a libSDL2_image.a libSDL2_mixer.a libfreetype.a libharfbuzz.a; do
  [[ -f "$PREFIX/lib/$lib" ]] || die "missing $PREFIX/lib/$lib after the build"
done

{
  printf '%s\n' "${DEPS[@]}"
  echo "$EMCC_VERSION"
  echo "built in $(($(date +%s) - START)) s on $(date -u +%FT%TZ)"
} >"$STAMP"
[[ "${GP_WEB_KEEP_WORK:-0}" == 1 ]] || rm -rf "$WORK"
log "libraries ready in $PREFIX ($(($(date +%s) - START)) s)"
echo "$PREFIX"
