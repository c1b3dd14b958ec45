#!/usr/bin/env bash
# Installs every Debian 12 package that building, running and testing the utility needs.
# Runs as root, or through sudo.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config git ca-certificates python3 clang-format
    qt6-base-dev qt6-declarative-dev qt6-declarative-dev-tools qt6-svg-dev qt6-tools-dev
    qt6-tools-dev-tools qt6-l10n-tools qt6-shadertools-dev qml6-module-qtquick
    qml6-module-qtquick-controls qml6-module-qtquick-templates qml6-module-qtquick-dialogs
    qml6-module-qtquick-window qml6-module-qtquick-layouts qml6-module-qtqml-workerscript
    qml6-module-qt-labs-platform qml6-module-qt-labs-settings qml6-module-qtcore
    qml6-module-qttest qt6-qpa-plugins libgl-dev
    qml6-module-qtqml qml6-module-qtqml-models
    qml6-module-qt-labs-folderlistmodel
    libarchive-dev libarchive-tools
    googletest libgtest-dev
    g++-mingw-w64-x86-64-posix wine wine64 osslsigncode openssl
    xvfb xauth libgl1-mesa-dri x11-utils
    fonts-noto-cjk fonts-noto-ui-core fonts-dejavu-core
    # Noto Sans Mono, the monospace alias wherever ghostscript or imagemagick brought it; the
    # log viewer's tests also run without it.
    fonts-noto-mono
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
