#!/usr/bin/env bash
# A second start of scripts/run.sh while a demo runs from the same tree: it says so and touches
# nothing. A stale record of a demo that has ended does not stop a new start.
#   second_start.sh <path of run.sh>
# The copy runs in a tree of its own whose setup step only notes that it ran and stops the
# script, so that nothing is installed or built.
set -u
run_sh=$1
tree=$(mktemp -d "${TMPDIR:-/tmp}/brevane-demo.XXXXXX")
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/scripts" "$tree/build-demo"
cp "$run_sh" "$tree/scripts/run.sh"
printf '#!/usr/bin/env bash\ntouch "%s/setup-ran"\nexit 42\n' "$tree" >"$tree/scripts/setup.sh"
chmod +x "$tree/scripts/setup.sh"
demo="$tree/build-demo"
failures=0

fail() {
    echo "FAIL: $name: $*"
    failures=$((failures + 1))
}

# A process id that no longer exists.
true &
ended=$!
wait "$ended"

listing() {
    (cd "$tree" && find . -printf '%p %s %T@\n' | sort)
}

# case, whether the lock is held, the record, then the texts that the answer must contain
check() {
    name=$1
    local held=$2 record=$3 expected
    shift 3
    rm -f "$tree/setup-ran"
    printf '%b' "$record" >"$demo/demo.running"
    if [ "$held" = held ]; then
        exec 8>>"$demo/demo.lock"
        flock -n 8 || fail "the test cannot take the lock"
    fi
    local before out rc
    before=$(listing)
    out=$(bash "$tree/scripts/run.sh" 2>&1)
    rc=$?
    if [ "$held" = held ]; then
        exec 8>&-
        [ $rc -eq 3 ] || fail "exit code $rc, not 3: $out"
        [ "$(listing)" = "$before" ] || fail "the tree changed: $out"
        [ ! -e "$tree/setup-ran" ] || fail "setup ran"
    else
        # It went ahead to the setup step, replacing the record, which goes with the script.
        [ $rc -eq 42 ] || fail "exit code $rc, not the setup step's 42: $out"
        [ -e "$tree/setup-ran" ] || fail "setup did not run"
        [ ! -e "$demo/demo.running" ] || fail "the record was left: $(cat "$demo/demo.running")"
    fi
    for expected in "$@"; do
        case $out in
        *"$expected"*) ;;
        *) fail "no \"$expected\" in: $out" ;;
        esac
    done
}

# This test's own process stands in for the running script and utility.
running="script=$$\nport=4242\nservice=$$\nxvfb=1\nutility=$$\ndisplay=:77\n"
check "running" held "$running" "A demo is already running from $demo." \
    "Stand-in service: https://127.0.0.1:4242 (pid $$)" \
    "Utility: pid $$, its window on Xvfb's display :77" "(or: kill $$)."
check "still building" held "script=$$\n" "A demo is being built and started from $demo"
check "script ended" held "script=$ended\nport=4242\nservice=$ended\nutility=$$\ndisplay=:77\n" \
    "End it with: kill $$"
check "script ended while building" held "script=$ended\n" "still holds $demo/demo.lock"
check "no record" held "" "still holds $demo/demo.lock"
check "stale record" free "$running"
check "no record, no lock" free ""

if [ $failures -gt 0 ]; then
    echo "$failures failure(s)"
    exit 1
fi
echo "all cases passed"
