#!/usr/bin/env bash
# Runs a command inside a fresh Wine session: a new 64-bit prefix under <build-dir>/wineprefix
# and a persistent wineserver for the command's duration, shut down afterwards.
#   scripts/wine-session.sh <build-dir> <command...>
# Exits with the command's exit code.
set -u
if [ $# -lt 2 ]; then
    echo "usage: $0 <build-dir> <command...>" >&2
    exit 2
fi
build=$(cd "$1" && pwd) || exit 2
shift

export WINEPREFIX="$build/wineprefix"
export WINEARCH=win64
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

# A session left over from an interrupted run would keep the old prefix alive.
if [ -d "$WINEPREFIX" ]; then
    wineserver -k </dev/null >/dev/null 2>&1 || true
    rm -rf "$WINEPREFIX"
fi
mkdir -p "$WINEPREFIX"

# Wine's processes must not inherit our standard streams: whoever reads them (ctest) would
# wait for the persistent wineserver and the services that wineboot starts.
wineserver -p </dev/null >/dev/null 2>&1
wine wineboot --init </dev/null >/dev/null 2>&1

"$@"
rc=$?

wineserver -k </dev/null >/dev/null 2>&1 || true
exit $rc
