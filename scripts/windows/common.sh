# What the Windows scripts share; sourced by them.

WINDOWS_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
ROOT=$(cd "$WINDOWS_DIR/../.." && pwd)
# shellcheck source=../dependencies.sh
source "$ROOT/scripts/dependencies.sh"

# Qt for MinGW is built once and kept outside the repository: it takes forty minutes or more.
QT_MINGW=${TORVANE_QT_MINGW:-$HOME/.cache/torvane/qt6-mingw}
QT_MINGW_TOOLCHAIN=$QT_MINGW/lib/cmake/Qt6/qt.toolchain.cmake
BUILD_WINDOWS=${TORVANE_BUILD_WINDOWS:-$ROOT/build-windows}

# The cross compilers, and the host's Qt of the same version, whose moc and rcc the cross
# build runs.
CROSS_PACKAGES=(cmake ninja-build mingw-w64 g++-mingw-w64-x86-64-posix qt6-base-dev
    qt6-base-dev-tools)
# The installer's compiler, and Qt's own Chinese translations for the dialogs.
PACKAGE_PACKAGES=(nsis qt6-translations-l10n)
# What runs and drives the Windows build here.
WINE_PACKAGES=(wine wine64 xvfb xauth openbox xdotool imagemagick python3 fonts-noto-cjk
    googletest)

qt_mingw_present() {
    [[ -f $QT_MINGW_TOOLCHAIN ]]
}

# Configures and builds the Windows program in $BUILD_WINDOWS, with any further CMake
# options given, and packs the portable zip and the installer into $BUILD_WINDOWS/package.
build_windows() {
    cmake -S "$ROOT" -B "$BUILD_WINDOWS" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$QT_MINGW_TOOLCHAIN" -DCMAKE_BUILD_TYPE=Release "$@"
    cmake --build "$BUILD_WINDOWS" -j "$(nproc)"
    rm -rf "$BUILD_WINDOWS/package"
    cpack --config "$BUILD_WINDOWS/CPackConfig.cmake" -B "$BUILD_WINDOWS/package" >/dev/null
    rm -rf "$BUILD_WINDOWS/package/_CPack_Packages"
}

# Windows paths for Wine: Z: is the Linux file system.
windows_path() {
    echo "Z:${1//\//\\}"
}

# A Wine of the build's own, kept in the build folder, with the Qt and runtime DLLs
# findable for programs that are not in a packed folder (the tests).
use_wine() {
    export WINEPREFIX=${TORVANE_WINEPREFIX:-$BUILD_WINDOWS/wine}
    export WINEDEBUG=-all
    # Without this, Wine offers to download Mono and Gecko on the first start.
    export WINEDLLOVERRIDES="mscoree,mshtml="
    export WINEPATH="$(windows_path "$QT_MINGW/bin");$(windows_path "$BUILD_WINDOWS/runtime")"
    if [[ ! -f $WINEPREFIX/system.reg ]]; then
        wineboot --init >/dev/null 2>&1
        wineserver --wait
    fi
    # Debian's Wine leaves the Windows font folder empty, and Qt's offscreen platform reads
    # fonts from there only: the system's fonts go there, as on a Windows machine.
    local fonts=$WINEPREFIX/drive_c/windows/Fonts
    mkdir -p "$fonts"
    find /usr/share/fonts -type f \( -name '*.ttf' -o -name '*.ttc' -o -name '*.otf' \) \
        -exec ln -sf {} "$fonts/" \;
}
