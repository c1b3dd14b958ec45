#!/usr/bin/env bash
# Runs a test in fresh per-user folders, so it never touches the real home folder and every
# test sees a machine of its own.
set -u
t=$(mktemp -d "${TMPDIR:-/tmp}/brevane-test.XXXXXX")
export HOME="$t/home" XDG_DATA_HOME="$t/data" XDG_CONFIG_HOME="$t/config" \
    XDG_CACHE_HOME="$t/cache" XDG_RUNTIME_DIR="$t/run" BREVANE_STANDIN_ROOT="$t/machine" \
    BREVANE_TEST_TMP="$t"
mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
"$@"
rc=$?
rm -rf "$t"
exit $rc
