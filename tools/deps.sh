# Installs the Debian packages given as arguments that are not installed yet (sourced by
# play.sh and run-tests.sh). Uses sudo when not run as root.
install_missing() {
    missing=()
    for p in "$@"; do
        if [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" != "install ok installed" ]; then missing+=("$p"); fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "== installing: ${missing[*]}"
    SUDO=""
    if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
    $SUDO apt-get update
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# What building and running the game needs.
GP_RUNTIME_PACKAGES=(build-essential cmake ninja-build pkg-config
    libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
    libssl-dev nlohmann-json3-dev libcurl4-openssl-dev ca-certificates libthai-dev
    fonts-thai-tlwg fonts-noto-core)
# What the tests and benchmarks need on top.
GP_TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev python3)
