#!/usr/bin/env bash
# Runs a command on a private Xvfb display, with Qt on the xcb platform and OpenGL through Mesa's
# software rasteriser (llvmpipe), so that shader effects run as on a real desktop:
#   scripts/xvfb-session.sh <command...>
# Xvfb picks a free display itself; the display listens on its local socket only and goes away
# with the command, also when the session is interrupted (the command is ended first).
set -u
fifo_dir=$(mktemp -d "${TMPDIR:-/tmp}/brevane-xvfb.XXXXXX")
xvfb=""
command=""
cleanup() {
    if [ -n "$command" ]; then
        kill "$command" 2>/dev/null
        wait "$command" 2>/dev/null
    fi
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null
        wait "$xvfb" 2>/dev/null
    fi
    rm -rf "$fifo_dir"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

mkfifo "$fifo_dir/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -ac +extension GLX +extension Composite \
    3>"$fifo_dir/display" >"$fifo_dir/xvfb.log" 2>&1 &
xvfb=$!
display=""
# Xvfb writes the display once it listens; should it fail, the pipe closes at once. The limit
# only stops a hung start, and a busy machine may be slow to start it.
read -r -t 60 display <"$fifo_dir/display" || true
if [ -z "$display" ]; then
    echo "xvfb-session: Xvfb did not start" >&2
    cat "$fifo_dir/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe
unset QT_QUICK_BACKEND WAYLAND_DISPLAY
# In the background, so that a signal reaches this script's traps at once; the command keeps
# the terminal's input and its own handling of Ctrl+C.
( trap - INT QUIT; exec "$@" ) <&0 &
command=$!
wait "$command"
rc=$?
command=""
exit $rc
