#!/usr/bin/env bash
# Installs what is needed, builds the utility for the stand-in service and starts both: the
# stand-in service API on loopback (HTTPS, verified against a certificate authority made for this
# build alone) and the utility (under Xvfb when there is no display), on a stand-in machine of
# its own. Quitting the utility stops the service. Arguments go to the utility (e.g. --verbose).
#
# Everything lives in build-demo/: the build, tls/ (the authority's certificate, the service's
# certificate and key), machine/ (the stand-in machine), home/ (the utility's settings and log).
# Delete machine/ and home/ to start again as a new user. The build takes machine/ and home/ as
# its defaults, so build-demo/brevane_utility started by hand uses them too.
#
# One demo at a time: while one runs from this tree, a second start says so, with the service's
# address, the processes that hold the demo's lock and how to stop them, and ends with exit code
# 3 without building or starting anything. A killed script leaves its utility, and a service
# that outlives it, holding the lock; a second start then names them.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
demo="$top/build-demo"
tls="$demo/tls"
machine="$demo/machine"
home="$demo/home"
state="$demo/demo.running"
jobs="${BREVANE_BUILD_JOBS:-$(nproc)}"

# The processes that hold the lock of $demo/demo.lock, one a line: pid, what its executable says
# it is (utility, service or other) and its command line, printable and cut short. The lock
# belongs to the open file description that the demo's script opened, and every process that
# inherited it holds it (the service, the utility, xvfb-run and Xvfb, build steps); /proc/locks
# names only the process that took it, which may have ended and its pid gone to another.
# Processes of other users cannot be read and are not this user's demo; zombies hold nothing.
lock_holders() {
    python3 - "$demo/demo.lock" "$$" <<'EOF'
import os, sys, unicodedata

lock = os.stat(sys.argv[1])
# This script and the command substitution that runs this scan share no held lock, but they
# may have inherited one: they are not the running demo.
skip = {sys.argv[2], str(os.getpid()), str(os.getppid())}
names = {"brevane_utility": "utility", "brevane_standin_service": "service"}


def holds(base):
    for fd in os.listdir(base + "/fd"):
        try:
            target = os.stat(f"{base}/fd/{fd}")
            if (target.st_dev, target.st_ino) != (lock.st_dev, lock.st_ino):
                continue
            with open(f"{base}/fdinfo/{fd}") as info:
                # Only a granted flock of this very file description is listed here.
                if any(line.split()[2:3] == ["FLOCK"] for line in info if line.startswith("lock:")):
                    return True
        except OSError:
            pass
    return False


# Shown, not run: no control or formatting character gets through, and it stays one short line.
def printable(text, limit=100):
    text = "".join(c for c in text if c == " " or unicodedata.category(c)[0] not in "CZ")
    return text if len(text) <= limit else text[: limit - 3] + "..."


for pid in sorted(filter(str.isdigit, os.listdir("/proc")), key=int):
    base = "/proc/" + pid
    try:
        if pid in skip or not holds(base):
            continue
        with open(base + "/cmdline", "rb") as f:
            argv = f.read().decode(errors="replace").rstrip("\0").split("\0")
        try:
            exe = os.readlink(base + "/exe").removesuffix(" (deleted)")
        except OSError:
            exe = ""
    except OSError:
        continue
    kind = names.get(os.path.basename(exe)) or names.get(os.path.basename(argv[0]), "other")
    command = printable(" ".join(argv)) or printable(f"[{exe or '?'}]")
    sys.stdout.buffer.write(f"{pid}\t{kind}\t{command}\n".encode(errors="replace"))
EOF
}

# What runs from the demo, for the person who started a second one: the processes that hold its
# lock ($1, as lock_holders lists them), each in the role $state notes for its pid or, where that
# names none, that its executable tells. A pid noted there that does not hold the lock has ended
# and may be another process's by now: it is never named.
report_running_demo() {
    local script="" port="" service="" utility="" display="" xvfb="" key value
    if [ -r "$state" ]; then
        # Process ids and the port count only as numbers; of the display, which is shown, only
        # what a display name is made of.
        while IFS='=' read -r key value; do
            case $key in
            script | service | utility) [[ $value =~ ^[1-9][0-9]{0,9}$ ]] || continue ;;
            port) [[ $value =~ ^[1-9][0-9]{0,4}$ ]] || continue ;;
            display) value=${value//[^[:alnum:].:_\/-]/} ;;
            esac
            case $key in
            script) script=$value ;;
            port) port=$value ;;
            service) service=$value ;;
            utility) utility=$value ;;
            display) display=${value:0:40} ;;
            xvfb) xvfb=$value ;;
            esac
        done <"$state"
    fi
    local untouched="Nothing was built, started or changed."
    if [ -z "$1" ]; then
        echo "Some process still holds $demo/demo.lock, but none that this user can see."
        echo "$untouched Start again once it has ended."
        return 0
    fi
    # The noted roles first, then those that the executables tell; any further holder is named
    # by its command line.
    local pid kind command lines=() by_kind=() s_pid="" v_pid="" u_pid="" others=() all=()
    mapfile -t lines <<<"$1"
    for command in "${lines[@]}"; do
        IFS=$'\t' read -r pid kind _ <<<"$command"
        case $pid in
        "$script") s_pid=$pid ;;
        "$utility") u_pid=$pid ;;
        "$service") v_pid=$pid ;;
        *) by_kind+=("$command") ;;
        esac
    done
    for command in "${by_kind[@]}"; do
        IFS=$'\t' read -r pid kind command <<<"$command"
        if [ "$kind" = utility ] && [ -z "$u_pid" ]; then
            u_pid=$pid
        elif [ "$kind" = service ] && [ -z "$v_pid" ]; then
            v_pid=$pid
        else
            others+=("  Another process, pid $pid: $command")
            all+=("$pid")
        fi
    done
    if [ -z "$s_pid" ]; then
        # The script ends the service as it ends. Killed, it leaves the utility running, the
        # service too should that outlive it, and a build step may outlive it as well.
        all=(${u_pid:+"$u_pid"} ${v_pid:+"$v_pid"} ${all[@]+"${all[@]}"})
        if [ ${#all[@]} -eq 1 ]; then
            echo "A process left by a demo whose script was ended still holds $demo/demo.lock:"
        else
            echo "Processes left by a demo whose script was ended still hold $demo/demo.lock:"
        fi
        [ -z "$u_pid" ] || echo "  Utility: pid $u_pid"
        [ -z "$v_pid" ] || echo "  Stand-in service: pid $v_pid"
        [ ${#others[@]} -eq 0 ] || printf '%s\n' "${others[@]}"
        if [ ${#all[@]} -eq 1 ]; then
            echo "$untouched End it with: kill ${all[*]}"
        else
            echo "$untouched End them with: kill ${all[*]}"
        fi
        return 0
    fi
    if [ -z "$port" ]; then
        echo "A demo is being built and started from $demo (script pid $s_pid)."
        [ -z "$v_pid" ] || echo "  Stand-in service: pid $v_pid"
        [ -z "$u_pid" ] || echo "  Utility: pid $u_pid"
        [ ${#others[@]} -eq 0 ] || printf '%s\n' "${others[@]}"
        echo "$untouched Wait for it, or press Ctrl+C in the terminal it was started from."
        return 0
    fi
    echo "A demo is already running from $demo (script pid $s_pid). $untouched"
    echo "  Stand-in service: https://127.0.0.1:$port${v_pid:+ (pid $v_pid)}, its requests logged to"
    echo "    $demo/standin-service.log"
    if [ -n "$u_pid" ]; then
        if [ -z "$display" ]; then
            echo "  Utility: pid $u_pid"
        elif [ -n "$xvfb" ]; then
            echo "  Utility: pid $u_pid, its window on Xvfb's display $display (shown on no screen)"
        else
            echo "  Utility: pid $u_pid, its window on display $display"
        fi
    fi
    [ ${#others[@]} -eq 0 ] || printf '%s\n' "${others[@]}"
    if [ -n "$u_pid" ]; then
        echo "To stop it, quit the utility or press Ctrl+C in the terminal it was started from"
        echo "(or: kill $u_pid)."
    else
        echo "To stop it, press Ctrl+C in the terminal it was started from (or: kill $s_pid)."
    fi
    return 0
}

# The lock stays held while this script or anything it started for the demo (the service, the
# utility) still runs, and goes with the last of them: a demo that was killed leaves no lock
# behind, only a stale $state, which the next start replaces.
mkdir -p "$demo"
exec 9>>"$demo/demo.lock"
if ! flock -n 9; then
    holders=$(lock_holders) || holders=""
    # Found none: the last holder may have ended since, and then this start goes ahead.
    if [ -n "$holders" ] || ! flock -n 9; then
        report_running_demo "$holders" >&2
        exit 3
    fi
fi
echo "script=$$" >"$state"
trap 'rm -f "$state"' EXIT

# Package installation may start daemons of its own; they must not hold the lock.
"$top/scripts/setup.sh" 9>&-
mkdir -p "$tls" "$machine" "$home"

# Free also while only connections of an earlier run linger (TIME_WAIT): the stand-in service
# listens with address reuse, so such a port still serves it.
port_is_free() {
    python3 - "$1" <<'EOF'
import socket, sys
s = socket.socket()
s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
try:
    s.bind(("127.0.0.1", int(sys.argv[1])))
except OSError:
    sys.exit(1)
EOF
}

# The port is part of the build (the service hosts are compiled in): keep it while it is free.
port=$(cat "$demo/port" 2>/dev/null || true)
if [ -z "$port" ] || ! port_is_free "$port"; then
    port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    echo "$port" >"$demo/port"
fi

# A certificate authority for this build alone, limited to loopback names, that signs the
# service's certificate; its key is destroyed right after, so it can sign nothing else.
make_authority() {
    local work
    work=$(mktemp -d)
    cat >"$work/ca.cnf" <<'EOF'
[req]
distinguished_name = dn
prompt = no
x509_extensions = ca
[dn]
CN = Brevane stand-in service authority (build-demo)
[ca]
basicConstraints = critical, CA:TRUE, pathlen:0
keyUsage = critical, keyCertSign, cRLSign
nameConstraints = critical, permitted;IP:127.0.0.0/255.0.0.0, permitted;DNS:localhost
subjectKeyIdentifier = hash
EOF
    cat >"$work/server.cnf" <<'EOF'
basicConstraints = critical, CA:FALSE
keyUsage = critical, digitalSignature
extendedKeyUsage = serverAuth
subjectAltName = IP:127.0.0.1, DNS:localhost
authorityKeyIdentifier = keyid
EOF
    openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes \
        -keyout "$work/ca.key" -out "$work/ca.pem" -days 30 -config "$work/ca.cnf" 2>/dev/null
    openssl req -new -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes \
        -keyout "$work/server.key" -out "$work/server.csr" -subj "/CN=127.0.0.1" 2>/dev/null
    openssl x509 -req -in "$work/server.csr" -CA "$work/ca.pem" -CAkey "$work/ca.key" \
        -CAcreateserial -days 30 -extfile "$work/server.cnf" -out "$work/server.pem" 2>/dev/null
    chmod 600 "$work/server.key"
    mv "$work/server.key" "$tls/server.key"
    mv "$work/server.pem" "$tls/server.pem"
    mv "$work/ca.pem" "$tls/ca.pem"
    rm -rf "$work"
}
if ! openssl x509 -checkend 86400 -noout -in "$tls/server.pem" >/dev/null 2>&1 \
    || ! openssl verify -CAfile "$tls/ca.pem" "$tls/server.pem" >/dev/null 2>&1; then
    make_authority
fi

# The verification hosts never resolve: DNS counts as not pointed at the service by the user.
# The utility defaults to the demo's machine and home, so that started again by hand, without
# this script's environment, it meets the guard of the demo that runs.
cmake -S "$top" -B "$demo" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBREVANE_BUILD_TESTS=OFF -DBREVANE_BUILD_STANDIN_SERVICE=ON \
    -DBREVANE_API_HOST="127.0.0.1:$port" \
    -DBREVANE_VERIFY_HOST=verify.brevane.invalid \
    -DBREVANE_VERIFY_DEV_HOST=verify-dev.brevane.invalid \
    -DBREVANE_EXTRA_CA_CERTIFICATE="$tls/ca.pem" \
    -DBREVANE_DEFAULT_STANDIN_ROOT="$machine" -DBREVANE_DEFAULT_DATA_HOME="$home" \
    >"$demo/configure.log" 2>&1 \
    || { cat "$demo/configure.log"; exit 1; }
cmake --build "$demo" --parallel "$jobs" --target brevane_utility brevane_standin_service

# The same folders, whatever the caller's environment names.
export BREVANE_STANDIN_ROOT="$machine" XDG_DATA_HOME="$home"

service_log="$demo/standin-service.log"
"$demo/standins/service/brevane_standin_service" --port "$port" \
    --certificate "$tls/server.pem" --key "$tls/server.key" >"$service_log" 2>&1 &
service=$!
trap 'kill "$service" 2>/dev/null || true; wait "$service" 2>/dev/null || true; rm -f "$state"' EXIT
# Noted at once: should the script be killed from here on, the service outlives it.
echo "service=$service" >>"$state"
for _ in $(seq 100); do
    grep -q '^listening on' "$service_log" 2>/dev/null && break
    kill -0 "$service" 2>/dev/null || { cat "$service_log"; exit 1; }
    sleep 0.1
done
grep -q '^listening on' "$service_log" || { echo "the stand-in service did not start"; exit 1; }
echo "port=$port" >>"$state"

cat <<EOF
Stand-in service on https://127.0.0.1:$port (requests logged to $service_log).
Resolver IDs it knows:
  demo-paid       a paid resolver
  demo-free       a free resolver (the client name is not sent to the daemon)
  demo-pin        a resolver whose profile demands the deactivation PIN 2580 to restore DNS
  demo-suspended  the service refuses it with its own message
Any other ID is rejected as invalid. Quit the utility to stop the service.
EOF

# The utility notes its pid and display (xvfb-run picks the display) before it starts.
utility=(bash -c 'printf "utility=%s\ndisplay=%s\n" "$$" "${DISPLAY:-$WAYLAND_DISPLAY}" >>"$0"
exec "$@"' "$state" "$demo/brevane_utility" "$@")
status=0
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    "${utility[@]}" || status=$?
else
    echo "xvfb=1" >>"$state"
    xvfb-run -a -s "-screen 0 1280x800x24" "${utility[@]}" || status=$?
fi
exit $status
