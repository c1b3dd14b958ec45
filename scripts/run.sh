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
# address and how to stop the demo, and ends with exit code 3 without building or starting
# anything. A killed script (SIGKILL) leaves its utility, and a service that outlives it,
# holding the lock; a second start then names them.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
demo="$top/build-demo"
tls="$demo/tls"
machine="$demo/machine"
home="$demo/home"
state="$demo/demo.running"
jobs="${BREVANE_BUILD_JOBS:-$(nproc)}"

# Whether the process runs. A zombie does not: it has ended and holds no lock, only its parent
# has not been told (an orphan's never is where the machine's first process reaps none).
alive() {
    local stat
    [ -n "$1" ] && stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    stat=${stat##*) }
    [ "${stat%% *}" != Z ]
}

# What the running demo noted in $state, for the person who started a second one.
report_running_demo() {
    local script="" port="" service="" utility="" display="" xvfb="" key value
    if [ -r "$state" ]; then
        while IFS='=' read -r key value; do
            case $key in
            script) script=$value ;;
            port) port=$value ;;
            service) service=$value ;;
            utility) utility=$value ;;
            display) display=$value ;;
            xvfb) xvfb=$value ;;
            esac
        done <"$state"
    fi
    local untouched="Nothing was built, started or changed."
    # The script ends the service as it ends. Killed (SIGKILL), it leaves the utility running,
    # the service too should that outlive it, and a build step may outlive it as well: each
    # holds the lock.
    if ! alive "$script"; then
        if alive "$utility" && alive "$service"; then
            echo "The utility (pid $utility) and the stand-in service (pid $service) of a demo whose"
            echo "script was ended still run from $demo."
            echo "$untouched End them with: kill $utility $service"
        elif alive "$utility"; then
            echo "The utility (pid $utility) of a demo whose script was ended still runs from $demo."
            echo "$untouched End it with: kill $utility"
        elif alive "$service"; then
            echo "The stand-in service (pid $service) of a demo whose script was ended still runs"
            echo "from $demo and holds $demo/demo.lock."
            echo "$untouched End it with: kill $service"
        else
            echo "A process of a demo whose script was ended still holds $demo/demo.lock."
            echo "$untouched Start again once it has ended."
        fi
        return 0
    fi
    if [ -z "$port" ]; then
        echo "A demo is being built and started from $demo (script pid $script)."
        echo "$untouched Wait for it, or press Ctrl+C in the terminal it was started from."
        return 0
    fi
    echo "A demo is already running from $demo. $untouched"
    echo "  Stand-in service: https://127.0.0.1:$port (pid $service), its requests logged to"
    echo "    $demo/standin-service.log"
    if alive "$utility"; then
        if [ -n "$xvfb" ]; then
            echo "  Utility: pid $utility, its window on Xvfb's display $display (shown on no screen)"
        else
            echo "  Utility: pid $utility, its window on display $display"
        fi
        echo "To stop it, quit the utility or press Ctrl+C in the terminal it was started from"
        echo "(or: kill $utility)."
    else
        echo "To stop it, press Ctrl+C in the terminal it was started from (or: kill $script)."
    fi
    return 0
}

# The lock stays held while this script or anything it started for the demo (the service, the
# utility) still runs, and goes with the last of them: a demo that was killed leaves no lock
# behind, only a stale $state, which the next start replaces.
mkdir -p "$demo"
exec 9>>"$demo/demo.lock"
if ! flock -n 9; then
    report_running_demo >&2
    exit 3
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
