#!/usr/bin/env bash
# Runs the native test suite of build/ once more as the unprivileged user "nobody": CI runs as
# root, the utility's users do not, and no test may pass only because of root's rights.
# Called by scripts/test.sh when it runs as root.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build"
jobs=$(nproc)
user=nobody
group=$(id -gn "$user")

# The system's search path: tools in root's own folders are out of that user's reach.
as_user() {
    setpriv --reuid="$user" --regid="$group" --clear-groups \
        env HOME=/tmp PATH=/usr/local/bin:/usr/bin:/bin "$@"
}

if ! as_user test -r "$top/scripts/isolated.sh" -a -x "$build"; then
    # The tree lies where that user cannot reach it (a root home folder, say): build a copy
    # where it can, and test that.
    copy=$(mktemp -d /tmp/brevane-unprivileged.XXXXXX)
    chmod 755 "$copy"
    git -C "$top" ls-files -z | (cd "$top" && xargs -0 cp --parents -t "$copy")
    chown -R "$user:$group" "$copy"
    as_user cmake -S "$copy" -B "$copy/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DBREVANE_BUILD_TESTS=ON
    as_user cmake --build "$copy/build" --parallel "$jobs"
    status=0
    as_user ctest --test-dir "$copy/build" --output-on-failure --parallel "$jobs" \
        --timeout 600 || status=1
    rm -rf "$copy"
    exit $status
fi

# The user writes the build folder (ctest's records, the tests' scratch files) for the run
# only; it goes back to its owner afterwards.
owner=$(stat -c '%u:%g' "$build")
chown -R "$user:$group" "$build"
status=0
as_user ctest --test-dir "$build" --output-on-failure --parallel "$jobs" --timeout 600 || status=1
chown -R "$owner" "$build"
exit $status
