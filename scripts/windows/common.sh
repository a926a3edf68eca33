# What the Windows scripts share; sourced by them.

WINDOWS_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
ROOT=$(cd "$WINDOWS_DIR/../.." && pwd)
# shellcheck source=../dependencies.sh
source "$ROOT/scripts/dependencies.sh"

# Qt for MinGW is built once and kept outside the repository: it takes some forty minutes.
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
