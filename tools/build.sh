# Shared by ./play and ./check: installs the Debian packages that are missing and builds a preset.

build_packages=(
    g++ cmake ninja-build ccache mold pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev fonts-mplus libgl1 libgl1-mesa-dri libegl1
    libcurl4-openssl-dev libcpp-httplib-dev libssl-dev zlib1g-dev libbrotli-dev libsqlite3-dev ca-certificates
    nlohmann-json3-dev libcereal-dev libfmt-dev libglm-dev libcli11-dev libgtest-dev libgmock-dev
    librsvg2-dev libpng-dev libstb-dev abcmidi fluidsynth timgm6mb-soundfont sox libsox-fmt-base openssl
)
# The X server's own fonts are what the box that tells why the game cannot start is drawn with.
test_packages=(xvfb xdotool xauth x11-utils xfonts-base)

install_missing() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET]
build() {
    [[ -f $2/build.ninja ]] || cmake --preset "$1"
    cmake --build "$2" --target "${3:-all}"
}
