#!/usr/bin/env bash
# Installs what is needed, builds everything and runs the whole test suite: the source format,
# the native build (warnings are errors; stand-in platform) with qmllint of the QML module, its
# tests as this user, again with a pause after every process start and, when this is root, once
# more as an unprivileged user, then the Windows platform layer built with mingw-w64 and run
# under Wine.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
"$top/scripts/setup.sh"

status=0
bash "$top/scripts/format.sh" --check || status=1

"$top/scripts/build.sh" -DBREVANE_BUILD_TESTS=ON -DBREVANE_WERROR=ON
python3 "$top/scripts/qmllint_check.py" "$top/build" || status=1
(cd "$top/build" && ctest --output-on-failure --parallel "$jobs" --timeout 600) || status=1
# Once more with the thread that starts a process paused right after every start, as a busy
# machine may pause it: a test that reads a process before Qt has been told of it fails so.
(cd "$top/build" && LD_PRELOAD="$top/build/tests/support/pause_after_start.so" \
    ctest --output-on-failure --parallel "$jobs" --timeout 600) || status=1

if [ "$(id -u)" -eq 0 ]; then
    bash "$top/scripts/unprivileged.sh" || status=1
fi

cmake -S "$top" -B "$top/build-win" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64.cmake" -DBREVANE_PLATFORM_ONLY=ON \
    -DBREVANE_WERROR=ON
cmake --build "$top/build-win" --parallel "$jobs"
"$top/scripts/wine-session.sh" "$top/build-win" \
    ctest --test-dir "$top/build-win" --output-on-failure --timeout 600 || status=1

exit $status
