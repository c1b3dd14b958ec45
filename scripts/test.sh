#!/usr/bin/env bash
# Installs what is needed, builds everything and runs the whole test suite: the native build
# (stand-in platform) and the Windows platform layer built with mingw-w64 and run under Wine.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
"$top/scripts/setup.sh"

"$top/scripts/build.sh" -DBREVANE_BUILD_TESTS=ON
status=0
(cd "$top/build" && ctest --output-on-failure --parallel "$jobs" --timeout 600) || status=1

cmake -S "$top" -B "$top/build-win" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64.cmake" -DBREVANE_PLATFORM_ONLY=ON
cmake --build "$top/build-win" --parallel "$jobs"
"$top/scripts/wine-session.sh" "$top/build-win" \
    ctest --test-dir "$top/build-win" --output-on-failure --timeout 600 || status=1

exit $status
