# Installs the Debian packages that are missing from a list; sourced by ./run and ./test.

# What the program needs to build and run: Qt, the CJK fonts it names, Qt's own
# translations, so that its dialogs speak Chinese, and Qt's Wayland platform, on which it
# runs where a Wayland session has no X server.
BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev libxcb1-dev libxcb-xkb-dev
    fonts-noto-cjk qt6-translations-l10n qt6-wayland)
# What the tests and benchmarks need besides.
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth x11-utils openbox xdotool
    wmctrl imagemagick python3 desktop-file-utils appstream dpkg-dev file binutils clang-format
    # The laps' copy is read back from the clipboard as a user's paste would.
    xclip
    # A tiling window manager, for the windows' hints to float.
    i3-wm
    # The scaling tests set a display's Xft.dpi with xrdb; a desktop theme is qt6ct's.
    x11-xserver-utils qt6ct
    # The accessibility test reads the program as a screen reader does: the AT-SPI bus,
    # its Python client, and a private session bus to run them on.
    at-spi2-core python3-pyatspi dbus
    # A Wayland session: the sway compositor headless, with XWayland, a virtual keyboard
    # and pointer of the tests' own, built against the Wayland client library, and grim
    # for the screen's pixels.
    sway xwayland libwayland-dev grim)
VIRTUAL_DISPLAY_PACKAGES=(xvfb xauth xdotool imagemagick)

ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    if ((${#missing[@]} == 0)); then
        return 0
    fi
    echo "Installing: ${missing[*]}"
    local sudo=()
    if [[ $(id -u) -ne 0 ]]; then
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
