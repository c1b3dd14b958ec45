#!/usr/bin/env bash
# A second start of scripts/run.sh while a demo runs from the same tree: it says so and touches
# nothing. A stale record of a demo that has ended does not stop a new start; processes that a
# killed script left holding the lock are named. The utility as the demo builds it, started by
# hand from the tree without the demo's environment, meets the guard of the running demo and
# uses the demo's machine and home.
#   second_start.sh <path of run.sh> <utility built with the demo's defaults> <their tree>
# The copy of run.sh runs in that tree (which the test makes anew). Its setup step notes that it
# ran and stops the script, so that nothing is installed or built; once "setup-goes-on" is in
# the tree it lets the script go on, to a cmake that only notes its arguments, a service that
# only says it listens (when the test lets it), and the utility given.
set -u
run_sh=$1
demo_utility=$2
tree=$3
demo="$tree/build-demo"
# Processes of the test's demo, ended with it.
started=()
cleanup() {
    local pid
    for pid in "${started[@]}"; do
        kill -KILL "$pid" 2>/dev/null
    done
    rm -rf "$tree"
}
trap cleanup EXIT
rm -rf "$tree"
mkdir -p "$tree/scripts" "$demo"
cp "$run_sh" "$tree/scripts/run.sh"
printf '#!/usr/bin/env bash\ntouch "%s/setup-ran"\n[ -e "%s/setup-goes-on" ] && exit 0\nexit 42\n' \
    "$tree" "$tree" >"$tree/scripts/setup.sh"
chmod +x "$tree/scripts/setup.sh"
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
check "script ended, service left" held "script=$ended\nport=4242\nservice=$$\n" \
    "The stand-in service (pid $$)" "End it with: kill $$"
check "script ended, utility and service left" held \
    "script=$ended\nport=4242\nservice=$$\nutility=$$\ndisplay=:77\n" \
    "The utility (pid $$) and the stand-in service (pid $$)" "End them with: kill $$ $$"
check "script ended while building" held "script=$ended\n" "still holds $demo/demo.lock"
check "no record" held "" "still holds $demo/demo.lock"
check "stale record" free "$running"
check "no record, no lock" free ""

# ---- A demo that runs, from a copy of run.sh that goes on past its setup step.
touch "$tree/setup-goes-on"
mkdir -p "$tree/bin" "$demo/standins/service"
printf '#!/usr/bin/env bash\nprintf "%%s\\n" "$*" >>"%s/cmake-calls"\n' "$tree" >"$tree/bin/cmake"
# Says what the real service says once it listens, as soon as "service-listens" is in the tree,
# then idles: pid and lock stay its own.
cat >"$demo/standins/service/brevane_standin_service" <<EOF
#!/usr/bin/env bash
until [ -e "$tree/service-listens" ]; do sleep 0.1; done
echo "listening on 127.0.0.1:\$2"
exec sleep 300
EOF
touch "$tree/service-listens"
chmod +x "$tree/bin/cmake" "$demo/standins/service/brevane_standin_service"
cp "$demo_utility" "$demo/brevane_utility"
data="Brevane/Brevane Utility App"

# Whether the process runs (a zombie, which the machine's first process may never reap, does
# not).
running() {
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    stat=${stat##*) }
    [ "${stat%% *}" != Z ]
}
# Whether the command succeeds within <seconds>, tried again every tenth of a second.
within() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.1
    done
}
noted() {
    sed -n "s/^$1=//p" "$demo/demo.running" 2>/dev/null
}
# The demo's utility has passed its guard: its log is open in the demo's home.
demo_up() {
    [ -n "$(noted utility)" ] && [ -e "$demo/home/$data/brevane_utility.log" ]
}
# The script $script has noted its service.
service_noted() {
    [ "$(noted script)" = "$script" ] && [ -n "$(noted service)" ]
}
# Whether a named event of the demo's machine is held (the guard's, the only one).
event_held() {
    local event
    for event in "$demo/machine/events/"*.lock; do
        [ -e "$event" ] && ! flock -n "$event" true && return 0
    done
    return 1
}
gone() {
    ! running "$1"
}
# The environment of a user who starts ./build-demo/brevane_utility from the tree by hand: no
# BREVANE_* or XDG_* variable.
by_hand=(env)
for variable in $(compgen -e); do
    case $variable in
    BREVANE_* | XDG_*) by_hand+=(-u "$variable") ;;
    esac
done
by_hand+=(QT_QPA_PLATFORM=offscreen)

# A second start while processes of the demo hold the lock: it says so, names them, and
# neither sets up, builds nor rewrites the record.
second_start() {
    name=$1
    shift
    rm -f "$tree/setup-ran"
    local calls out rc expected
    calls=$(cat "$tree/cmake-calls")
    out=$(bash "$tree/scripts/run.sh" 2>&1)
    rc=$?
    [ $rc -eq 3 ] || fail "exit code $rc, not 3: $out"
    [ ! -e "$tree/setup-ran" ] || fail "setup ran"
    [ "$(cat "$tree/cmake-calls")" = "$calls" ] || fail "cmake ran"
    [ "$(cat "$demo/demo.running")" = "$record" ] || fail "the record changed"
    for expected in "$@"; do
        case $out in
        *"$expected"*) ;;
        *) fail "no \"$expected\" in: $out" ;;
        esac
    done
}

name="demo started"
QT_QPA_PLATFORM=offscreen DISPLAY=:brevane-test PATH="$tree/bin:$PATH" \
    bash "$tree/scripts/run.sh" >"$tree/demo.out" 2>&1 &
script=$!
started+=("$script")
if within 60 demo_up; then
    utility=$(noted utility)
    service=$(noted service)
    started+=("$utility" "$service")
    # The build the script asked for defaults to the folders it hands the demo.
    for expected in "-DBREVANE_DEFAULT_STANDIN_ROOT=$demo/machine" \
        "-DBREVANE_DEFAULT_DATA_HOME=$demo/home"; do
        grep -qF -- "$expected" "$tree/cmake-calls" || fail "no $expected in: $(cat "$tree/cmake-calls")"
    done

    name="started again by hand"
    out=$(cd "$tree" && timeout 30 "${by_hand[@]}" ./build-demo/brevane_utility 2>&1)
    rc=$?
    if [ $rc -eq 124 ]; then
        fail "it did not meet the guard and ran on (a second window): $out"
    else
        [ $rc -eq 0 ] || fail "exit code $rc, not 0: $out"
        case $out in
        *"[message box] Brevane Utility: The Brevane utility is already running on your computer."*) ;;
        *) fail "no message box line in: $out" ;;
        esac
    fi

    # The script killed with SIGKILL runs no trap: its utility and service stay, holding the lock.
    kill -KILL "$script"
    wait "$script" 2>/dev/null
    record=$(cat "$demo/demo.running")
    second_start "killed script, utility and service left" \
        "The utility (pid $utility) and the stand-in service (pid $service)" \
        "End them with: kill $utility $service"
    kill "$utility"
    if within 30 gone "$utility"; then
        second_start "killed script, service left" "The stand-in service (pid $service)" \
            "End it with: kill $service"
    else
        name="killed script"
        fail "the utility did not end"
    fi
    kill "$service"
    within 30 gone "$service" || fail "the service did not end"

    # With no demo running, the utility started by hand takes the demo's machine and home.
    name="started by hand alone"
    rm -rf "$demo/home/$data"
    (cd "$tree" && exec "${by_hand[@]}" ./build-demo/brevane_utility) >"$tree/alone.out" 2>&1 &
    alone=$!
    started+=("$alone")
    if ! within 30 test -e "$demo/home/$data/brevane_utility.log"; then
        fail "no log in the demo's home: $(cat "$tree/alone.out")"
    fi
    event_held || fail "it holds no event of the demo's machine"
    kill "$alone"
    wait "$alone" 2>/dev/null

    # The script killed while its service starts up, before it listens.
    name="script killed while the service starts"
    rm "$tree/service-listens"
    PATH="$tree/bin:$PATH" bash "$tree/scripts/run.sh" >"$tree/demo.out" 2>&1 &
    script=$!
    started+=("$script")
    if within 30 service_noted; then
        service=$(noted service)
        started+=("$service")
        kill -KILL "$script"
        wait "$script" 2>/dev/null
        record=$(cat "$demo/demo.running")
        second_start "$name" "The stand-in service (pid $service)" "End it with: kill $service"
    else
        fail "no service noted: $(cat "$tree/demo.out")"
    fi
else
    fail "the demo did not come up: $(cat "$tree/demo.out")"
    started+=($(noted utility) $(noted service))
fi

if [ $failures -gt 0 ]; then
    echo "$failures failure(s)"
    exit 1
fi
echo "all cases passed"
