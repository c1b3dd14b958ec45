#!/usr/bin/env bash
# A second start of scripts/run.sh while a demo runs from the same tree: it says so, names the
# processes that hold the demo's lock and none other, and touches nothing. A stale record of a
# demo that has ended does not stop a new start; processes that a killed script left holding the
# lock are named, whatever the record says. The utility as the demo builds it, started by hand
# from the tree without the demo's environment, meets the guard of the running demo and uses the
# demo's machine and home.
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
lock="$demo/demo.lock"
# Processes of the test's demo, and those of the case at hand, ended with it.
started=()
case_processes=()
cleanup() {
    local pid
    for pid in "${started[@]}" "${case_processes[@]}"; do
        kill -KILL "$pid" 2>/dev/null
    done
    rm -rf "$tree"
}
trap cleanup EXIT
rm -rf "$tree"
mkdir -p "$tree/scripts" "$demo" "$tree/holder-bin"
cp "$run_sh" "$tree/scripts/run.sh"
printf '#!/usr/bin/env bash\ntouch "%s/setup-ran"\n[ -e "%s/setup-goes-on" ] && exit 0\nexit 42\n' \
    "$tree" "$tree" >"$tree/scripts/setup.sh"
chmod +x "$tree/scripts/setup.sh"
failures=0

fail() {
    echo "FAIL: $name: $*"
    failures=$((failures + 1))
}

# Whether the process runs (a zombie, which the machine's first process may never reap, does
# not).
running() {
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    stat=${stat##*) }
    [ "${stat%% *}" != Z ]
}
gone() {
    ! running "$1"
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
lock_taken() {
    ! flock -n "$lock" true
}
listing() {
    (cd "$tree" && find . -printf '%p %s %T@\n' | sort)
}
record_now() {
    cat "$demo/demo.running" 2>/dev/null || echo "(no record)"
}

# A process id that no longer exists, and a process that runs but holds nothing.
true &
ended=$!
wait "$ended"
sleep 300 &
idle=$!
disown "$idle"
started+=("$idle")

# The answer of a second start ($out, exit code $rc) while exactly the processes $holders hold
# the lock: exit code 3, every process id it gives (after "pid " and in a "kill" list) one of
# them and each of them named, nothing but printable text, and the texts given ("!text": a text
# that must not be there).
holders=()
check_answer() {
    local expected pid named
    [ "$rc" -eq 3 ] || fail "exit code $rc, not 3: $out"
    named=$(grep -oE 'pid [0-9]+|kill [0-9]+( [0-9]+)*' <<<"$out" | grep -oE '[0-9]+')
    for pid in $named; do
        case " ${holders[*]} " in
        *" $pid "*) ;;
        *) fail "pid $pid, which does not hold the lock, named in: $out" ;;
        esac
    done
    for pid in "${holders[@]}"; do
        grep -qE "pid $pid\\b" <<<"$out" || fail "the holder $pid not named in: $out"
    done
    case ${out//$'\n'/} in
    *[[:cntrl:]]*) fail "a control character in: $(printf '%q' "$out")" ;;
    esac
    for expected in "$@"; do
        case $expected in
        !*)
            case $out in
            *"${expected#!}"*) fail "\"${expected#!}\" in: $out" ;;
            esac
            ;;
        *)
            case $out in
            *"$expected"*) ;;
            *) fail "no \"$expected\" in: $out" ;;
            esac
            ;;
        esac
    done
}

# Starts a process that holds the lock as the demo's do, through an open file description that
# it inherited (a shared lock, so that several can hold it at once), and waits until it holds
# it; its pid is added to $holders. What it runs: "sleep" (sleep 300), "argv0=<name>" (that named
# <name>), "exe=<name>" (a copy of sleep called <name>), "hostile" (named with control
# characters, at length), "inherited" (a sleep started by a shell that took the lock and ended,
# as the demo's script does when killed). Not holders: "open" has the file open but no lock;
# "unseen" keeps the lock held by a description that no process has open (it is in flight in
# a socket), so that no holder can be found.
holding=0
hold() {
    local ready="$tree/holding-$((++holding))" program
    case $1 in
    sleep) program=(sleep 300) ;;
    argv0=*) program=(-a "${1#argv0=}" sleep 300) ;;
    exe=*)
        cp "$(command -v sleep)" "$tree/holder-bin/${1#exe=}"
        program=("$tree/holder-bin/${1#exe=}" 300)
        ;;
    hostile) program=(-a $'evil\e]0;x\a\nforged line '"$(printf 'x%.0s' {1..200})" sleep 300) ;;
    unseen)
        python3 - "$lock" "$ready" <<'EOF' &
import fcntl, os, socket, sys, time
fd = os.open(sys.argv[1], os.O_WRONLY | os.O_APPEND | os.O_CREAT)
fcntl.flock(fd, fcntl.LOCK_SH)
kept, _ = socket.socketpair()
socket.send_fds(kept, [b"."], [fd])
os.close(fd)
open(sys.argv[2], "w").close()
time.sleep(300)
EOF
        case_processes+=($!)
        within 30 test -e "$ready" || fail "the lock was not passed on"
        return
        ;;
    open)
        bash -c 'exec 9>>"$1"; : >"$2"; exec sleep 300' _ "$lock" "$ready" &
        case_processes+=($!)
        within 30 test -e "$ready" || fail "the lock file was not opened"
        return
        ;;
    inherited)
        bash -c 'exec 9>>"$1"; flock -s 9 || exit 1; sleep 300 & echo $! >"$2"' _ "$lock" "$ready" \
            || { fail "inherited did not take the lock"; return; }
        holders+=("$(cat "$ready")")
        case_processes+=("$(cat "$ready")")
        return
        ;;
    esac
    bash -c 'exec 9>>"$1"; flock -s 9 || exit 1; : >"$2"; shift 2; exec "$@"' _ \
        "$lock" "$ready" "${program[@]}" &
    holders+=($!)
    case_processes+=($!)
    within 30 test -e "$ready" || fail "$1 did not take the lock"
}

# case, the processes that hold the lock (words for hold; "free": none), the record ("none": no
# file), then the texts that the answer must contain or, for a free lock, nothing. In the record
# and the texts @1, @2, ... stand for the holders' pids, @self for this test's, @idle for a
# process that runs and holds nothing, @ended for one that has ended.
check() {
    name=$1
    local spec=$2 record=$3 kind i texts=() before
    shift 3
    holders=()
    rm -f "$tree/setup-ran"
    if [ "$spec" != free ]; then
        for kind in $spec; do
            hold "$kind"
        done
        within 30 lock_taken || fail "the lock is not held"
    fi
    for i in "$record" "$@"; do
        i=${i//@self/$$}
        i=${i//@idle/$idle}
        i=${i//@ended/$ended}
        for kind in "${!holders[@]}"; do
            i=${i//@$((kind + 1))/${holders[kind]}}
        done
        texts+=("$i")
    done
    record=${texts[0]}
    if [ "$record" = none ]; then
        rm -f "$demo/demo.running"
    else
        printf '%b' "$record" >"$demo/demo.running"
    fi
    before=$(listing)
    out=$(bash "$tree/scripts/run.sh" 2>&1)
    rc=$?
    if [ "$spec" != free ]; then
        check_answer "${texts[@]:1}"
        [ "$(listing)" = "$before" ] || fail "the tree changed: $out"
        [ ! -e "$tree/setup-ran" ] || fail "setup ran"
        kill "${case_processes[@]}"
        wait "${case_processes[@]}" 2>/dev/null
        for i in "${case_processes[@]}"; do
            within 30 gone "$i" || fail "$i did not end"
        done
        case_processes=()
    else
        # It went ahead to the setup step, replacing the record, which goes with the script.
        [ $rc -eq 42 ] || fail "exit code $rc, not the setup step's 42: $out"
        [ -e "$tree/setup-ran" ] || fail "setup did not run"
        [ ! -e "$demo/demo.running" ] || fail "the record was left: $(cat "$demo/demo.running")"
    fi
}

one="A process left by a demo whose script was ended still holds $lock:"
several="Processes left by a demo whose script was ended still hold $lock:"
running_demo="script=@1\nport=4242\nservice=@2\nxvfb=1\nutility=@3\ndisplay=:77\n"
# The record names other processes that run (this test, one that holds nothing): only the one
# that holds the lock is named.
check "record names others" "inherited open" \
    "script=@self\nport=4242\nservice=@idle\nutility=@self\n" \
    "$one" "  Another process, pid @1: sleep 300" "End it with: kill @1"
check "no record, holders by executable" "argv0=brevane_utility exe=brevane_standin_service" none \
    "$several" "  Utility: pid @1" "  Stand-in service: pid @2" "End them with: kill @1 @2"
check "no record, an unknown holder" sleep none \
    "$one" "  Another process, pid @1: sleep 300" "End it with: kill @1"
check "empty record, holders by executable" "exe=brevane_utility sleep" "" \
    "$several" "  Utility: pid @1" "  Another process, pid @2: sleep 300" "End them with: kill @1 @2"
check "record names the holders" "sleep sleep" "script=@ended\nport=4242\nservice=@1\nutility=@2\n" \
    "$several" "  Utility: pid @2" "  Stand-in service: pid @1" "End them with: kill @2 @1"
check "record names others, holder by executable" "argv0=brevane_utility" \
    "script=@ended\nport=4242\nservice=@ended\nutility=@idle\n" \
    "$one" "  Utility: pid @1" "End it with: kill @1"
check "still building" sleep "script=@1\n" \
    "A demo is being built and started from $demo (script pid @1)." \
    "Nothing was built, started or changed. Wait for it, or press Ctrl+C" "!kill"
check "still building, a build step" "sleep argv0=ninja" "script=@1\n" \
    "(script pid @1)." "  Another process, pid @2: ninja 300"
check "running" "sleep sleep sleep" "$running_demo" \
    "A demo is already running from $demo (script pid @1). Nothing was built, started or changed." \
    "  Stand-in service: https://127.0.0.1:4242 (pid @2), its requests logged to" \
    "  Utility: pid @3, its window on Xvfb's display :77 (shown on no screen)" "(or: kill @3)."
check "running under Xvfb, the service ended" "sleep sleep argv0=Xvfb" \
    "script=@1\nport=4242\nservice=@idle\nxvfb=1\nutility=@2\ndisplay=:77\n" \
    "  Stand-in service: https://127.0.0.1:4242, its requests logged to" \
    "  Utility: pid @2, its window on Xvfb's display :77" "  Another process, pid @3: Xvfb 300" \
    "(or: kill @2)."
check "running, the utility ended" "sleep sleep" \
    "script=@1\nport=4242\nservice=@2\nutility=@ended\ndisplay=:77\n" \
    "  Stand-in service: https://127.0.0.1:4242 (pid @2)" "(or: kill @1)." "!Utility"
check "lock held, no holder to be seen" unseen "script=@self\nport=4242\nservice=@idle\nutility=@idle\n" \
    "Some process still holds $lock, but none that this user can see." \
    "Nothing was built, started or changed. Start again once it has ended."
check "hostile command line" hostile none \
    "$one" "  Another process, pid @1: evil]0;xforged line xxxxxxxxxx" \
    "!$(printf 'x%.0s' {1..120})"
check "hostile record" "sleep sleep" \
    "script=@1\nport=4242\nservice=@2 @1\nutility=@2\nxvfb=1\ndisplay=:77\\e[2J\\a\n" \
    "  Stand-in service: https://127.0.0.1:4242, its requests" \
    "  Utility: pid @2, its window on Xvfb's display :772J (shown on no screen)"
check "malformed port" sleep "script=@1\nport=4242;x\n" "being built and started" "!https:"
check "stale record" free "script=@self\nport=4242\nservice=@idle\nutility=@self\n"
check "no record, no lock" free none

# ---- A demo that runs, from a copy of run.sh that goes on past its setup step.
touch "$tree/setup-goes-on"
mkdir -p "$tree/bin" "$demo/standins/service"
printf '#!/usr/bin/env bash\nprintf "%%s\\n" "$*" >>"%s/cmake-calls"\n' "$tree" >"$tree/bin/cmake"
# Says what the real service says once it listens, as soon as "service-listens" is in the tree,
# then idles: one process, whose pid and lock stay its own.
cat >"$demo/standins/service/brevane_standin_service" <<EOF
#!/usr/bin/env python3
import os, sys, time
while not os.path.exists("$tree/service-listens"):
    time.sleep(0.1)
print("listening on 127.0.0.1:" + sys.argv[2], flush=True)
time.sleep(300)
EOF
touch "$tree/service-listens"
chmod +x "$tree/bin/cmake" "$demo/standins/service/brevane_standin_service"
cp "$demo_utility" "$demo/brevane_utility"
data="Brevane/Brevane Utility App"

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
# Starts the demo's script in the background as $script, on a home of its own.
start_demo() {
    rm -rf "$demo/home/${data:?}"
    QT_QPA_PLATFORM=offscreen DISPLAY=:brevane-test PATH="$tree/bin:$PATH" \
        bash "$tree/scripts/run.sh" >"$tree/demo.out" 2>&1 &
    script=$!
    started+=("$script")
}
# Waits for the demo started last to come up, and notes its utility and service in $utility and
# $service, to be ended with the test.
demo_comes_up() {
    within 60 demo_up || return 1
    utility=$(noted utility)
    service=$(noted service)
    started+=("$utility" "$service")
}
# Kills the script with SIGKILL, as a user might. What it ran for a moment (the sleep of a wait)
# holds the lock too until it ends; only the demo's own processes ($1...) are to outlive it.
kill_script() {
    local child momentary=()
    kill -STOP "$script"
    for child in $(pgrep -P "$script"); do
        case " $* " in
        *" $child "*) ;;
        *) momentary+=("$child") ;;
        esac
    done
    kill -KILL "$script"
    wait "$script" 2>/dev/null
    for child in "${momentary[@]}"; do
        within 30 gone "$child" || fail "$child, run by the script, did not end"
    done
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

# A second start while exactly the processes $holders... hold the lock: it says so, names them,
# and neither sets up, builds nor rewrites the record.
second_start() {
    name=$1
    read -ra holders <<<"$2"
    shift 2
    rm -f "$tree/setup-ran"
    local calls record
    calls=$(cat "$tree/cmake-calls")
    record=$(record_now)
    out=$(bash "$tree/scripts/run.sh" 2>&1)
    rc=$?
    check_answer "$@"
    [ ! -e "$tree/setup-ran" ] || fail "setup ran"
    [ "$(cat "$tree/cmake-calls")" = "$calls" ] || fail "cmake ran"
    [ "$(record_now)" = "$record" ] || fail "the record changed"
}

name="demo started"
start_demo
if demo_comes_up; then
    # The build the script asked for defaults to the folders it hands the demo.
    for expected in "-DBREVANE_DEFAULT_STANDIN_ROOT=$demo/machine" \
        "-DBREVANE_DEFAULT_DATA_HOME=$demo/home"; do
        grep -qF -- "$expected" "$tree/cmake-calls" || fail "no $expected in: $(cat "$tree/cmake-calls")"
    done
    second_start "running" "$script $utility $service" \
        "A demo is already running from $demo (script pid $script)." \
        "Stand-in service: https://127.0.0.1:$(noted port) (pid $service)" \
        "Utility: pid $utility, its window on display :brevane-test" "(or: kill $utility)."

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
    kill_script "$utility" "$service"
    second_start "killed script, utility and service left" "$utility $service" "$several" \
        "  Utility: pid $utility" "  Stand-in service: pid $service" \
        "End them with: kill $utility $service"
    kill "$utility"
    if within 30 gone "$utility"; then
        second_start "killed script, service left" "$service" "$one" \
            "  Stand-in service: pid $service" "End it with: kill $service"
    else
        name="killed script"
        fail "the utility did not end"
    fi
    kill "$service"
    within 30 gone "$service" || fail "the service did not end"

    # With no demo running, the utility started by hand takes the demo's machine and home.
    name="started by hand alone"
    rm -rf "$demo/home/${data:?}"
    (cd "$tree" && exec "${by_hand[@]}" ./build-demo/brevane_utility) >"$tree/alone.out" 2>&1 &
    alone=$!
    started+=("$alone")
    if ! within 30 test -e "$demo/home/$data/brevane_utility.log"; then
        fail "no log in the demo's home: $(cat "$tree/alone.out")"
    fi
    event_held || fail "it holds no event of the demo's machine"
    kill "$alone"
    wait "$alone" 2>/dev/null

    # The script ended with SIGTERM runs its trap, which ends the service and removes the
    # record; the utility stays, holding the lock, and is known by its executable.
    name="script ended"
    start_demo
    if demo_comes_up; then
        kill -TERM "$script"
        wait "$script" 2>/dev/null
        [ ! -e "$demo/demo.running" ] || fail "the record was left: $(record_now)"
        within 30 gone "$service" || fail "the service outlived the script"
        second_start "script ended, utility left" "$utility" "$one" "  Utility: pid $utility" \
            "End it with: kill $utility"
        kill "$utility"
        within 30 gone "$utility" || fail "the utility did not end"
    else
        fail "the demo did not come up: $(cat "$tree/demo.out")"
    fi

    # The script killed while its service starts up, before it listens.
    name="script killed while the service starts"
    rm "$tree/service-listens"
    PATH="$tree/bin:$PATH" bash "$tree/scripts/run.sh" >"$tree/demo.out" 2>&1 &
    script=$!
    started+=("$script")
    if within 30 service_noted; then
        service=$(noted service)
        started+=("$service")
        kill_script "$service"
        second_start "$name" "$service" "$one" "  Stand-in service: pid $service" \
            "End it with: kill $service"
    else
        fail "no service noted: $(cat "$tree/demo.out")"
    fi
else
    fail "the demo did not come up: $(cat "$tree/demo.out")"
    started+=("$(noted utility)" "$(noted service)")
fi

if [ $failures -gt 0 ]; then
    echo "$failures failure(s)"
    exit 1
fi
echo "all cases passed"
