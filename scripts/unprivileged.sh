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
as_user_command=(setpriv --reuid="$user" --regid="$group" --clear-groups
    env HOME=/tmp PATH=/usr/local/bin:/usr/bin:/bin)
as_user() {
    "${as_user_command[@]}" "$@"
}

# What an interrupted run leaves to undo: the command running as that user, the copy, and the
# build folder's owner.
command=""
copy=""
owner=""
cleanup() {
    if [ -n "$command" ]; then
        # The whole group: ctest leaves its running tests behind when it is ended.
        kill -- "-$command" 2>/dev/null || true
        wait "$command" 2>/dev/null || true
        # Its tests end on their own time; the owner goes back once none is left (10 s at most).
        for _ in $(seq 100); do
            kill -0 -- "-$command" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL -- "-$command" 2>/dev/null || true
    fi
    if [ -n "$copy" ]; then
        rm -rf "$copy"
    fi
    if [ -n "$owner" ]; then
        chown -R "$owner" "$build"
    fi
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Runs as_user in the background, so that a signal reaches the traps at once, and in a process
# group of its own (setsid keeps the process id), so that the traps can end all of it; its
# status is in $status.
run_as_user() {
    ( trap - INT QUIT; exec setsid "${as_user_command[@]}" "$@" ) <&0 &
    command=$!
    status=0
    wait "$command" || status=$?
    command=""
}

if ! as_user test -r "$top/scripts/isolated.sh" -a -x "$build"; then
    # The tree lies where that user cannot reach it (a root home folder, say): build a copy
    # where it can, and test that.
    copy=$(mktemp -d /tmp/brevane-unprivileged.XXXXXX)
    chmod 755 "$copy"
    git -C "$top" ls-files -z | (cd "$top" && xargs -0 cp --parents -t "$copy")
    chown -R "$user:$group" "$copy"
    run_as_user cmake -S "$copy" -B "$copy/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DBREVANE_BUILD_TESTS=ON
    [ "$status" -eq 0 ] || exit "$status"
    run_as_user cmake --build "$copy/build" --parallel "$jobs"
    [ "$status" -eq 0 ] || exit "$status"
    run_as_user ctest --test-dir "$copy/build" --output-on-failure --parallel "$jobs" \
        --timeout 600
    [ "$status" -eq 0 ] || exit 1
    exit 0
fi

# The user writes the build folder (ctest's records, the tests' scratch files) for the run
# only; it goes back to its owner afterwards.
owner=$(stat -c '%u:%g' "$build")
chown -R "$user:$group" "$build"
run_as_user ctest --test-dir "$build" --output-on-failure --parallel "$jobs" --timeout 600
[ "$status" -eq 0 ] || exit 1
exit 0
