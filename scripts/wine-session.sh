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

# Wine's processes must not inherit our standard streams: whoever reads them (ctest) would
# wait for the persistent wineserver and the services that wineboot starts.
quiet() { "$@" </dev/null >/dev/null 2>&1; }

# A session left over from an interrupted run would keep the old prefix alive.
if [ -d "$WINEPREFIX" ]; then
    quiet wineserver -k || true
    rm -rf "$WINEPREFIX"
fi
mkdir -p "$WINEPREFIX"

quiet wineserver -p
quiet wine wineboot --init
# The first process of a session boots it on its own; the explicit wineboot then starts a second
# service manager, and the two keep the SCM locked with timed-out driver starts for about 40 s
# (StartService answers 1053 or 1055). So the prefix made above gets a session of its own,
# booted once by a trivial first process.
quiet wineserver -k
quiet wineserver -w
quiet wineserver -p
quiet wine cmd /c exit

"$@"
rc=$?

quiet wineserver -k || true
exit $rc
