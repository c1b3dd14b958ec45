#!/usr/bin/env bash
# Runs a test in fresh per-user folders, so it never touches the real home folder and every
# test sees a machine of its own. The folders go away with the test, also when it is interrupted.
set -u
t=$(mktemp -d "${TMPDIR:-/tmp}/brevane-test.XXXXXX")
command=""
cleanup() {
    if [ -n "$command" ]; then
        kill "$command" 2>/dev/null
        wait "$command" 2>/dev/null
    fi
    rm -rf "$t"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

export HOME="$t/home" XDG_DATA_HOME="$t/data" XDG_CONFIG_HOME="$t/config" \
    XDG_CACHE_HOME="$t/cache" XDG_RUNTIME_DIR="$t/run" BREVANE_STANDIN_ROOT="$t/machine" \
    BREVANE_TEST_TMP="$t"
mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# In the background, so that a signal reaches this script's traps at once; the test keeps the
# terminal's input and its own handling of Ctrl+C.
( trap - INT QUIT; exec "$@" ) <&0 &
command=$!
wait "$command"
rc=$?
command=""
exit $rc
