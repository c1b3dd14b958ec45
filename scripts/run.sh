#!/usr/bin/env bash
# Installs what is needed, builds and starts the utility (under Xvfb when there is no display).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
"$top/scripts/build.sh" -DBREVANE_BUILD_TESTS=OFF
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$top/build/brevane_utility" "$@"
else
    exec xvfb-run -a -s "-screen 0 1280x800x24" "$top/build/brevane_utility" "$@"
fi
