#!/usr/bin/env bash
# Runs a command on a desktop of its own, as children's computers have them, with no screen:
#   x11      a virtual X display (Xvfb) with a window manager (openbox), so that windows are
#            maximised and get the keyboard as on a desktop;
#   wayland  the Wayland compositor weston with its desktop shell, drawn into a virtual X
#            display whose keyboard and pointer are the compositor's seat. Weston's headless
#            backend has no seat, so no window there ever gets the keyboard.
#
#   desktop-run.sh x11|wayland [--size WxH] command [args...]
#
# The command's exit code is this script's. DESKTOP_RUN_DISPLAY, when set, names a file that
# receives the X display's name, for tools that drive the seat (xdotool) or take screenshots.
set -euo pipefail

platform=${1:-}
shift || true
size=1920x1080
if [ "${1:-}" = --size ]; then
  size=$2
  shift 2
fi
case "$platform" in x11|wayland) ;; *) platform="" ;; esac
[ -n "$platform" ] && [ $# -gt 0 ] || { echo "usage: desktop-run.sh x11|wayland [--size WxH] command [args...]" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/desktop-run.XXXXXX")
chmod 700 "$work"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# A free X display: Xvfb writes the number it took. Each wait below only gives up on a
# server that never comes; a busy machine may take seconds.
mkfifo "$work/display"
exec {nummer}<>"$work/display"
Xvfb -displayfd "$nummer" -screen 0 "${size}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
display=""
read -r -t 60 -u "$nummer" display || true
[ -n "$display" ] || { echo "desktop-run: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
[ -n "${DESKTOP_RUN_DISPLAY:-}" ] && echo ":$display" >"$DESKTOP_RUN_DISPLAY"

if [ "$platform" = x11 ]; then
  DISPLAY=":$display" openbox --sm-disable >"$work/openbox.log" 2>&1 &
  pids+=($!)
  # The window manager has taken the screen once the root window names it.
  for _ in $(seq 1200); do
    DISPLAY=":$display" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
  done
  set +e
  env -u WAYLAND_DISPLAY DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$@"
  status=$?
  set -e
  exit "$status"
fi

# Weston 12 and later name the renderer with --renderer; older ones with --use-pixman.
renderer=(--use-pixman)
weston --help 2>&1 | grep -q -- '--renderer' && renderer=(--renderer=pixman)
w=${size%x*}
h=${size#*x}
export XDG_RUNTIME_DIR=$work
DISPLAY=":$display" weston --backend=x11-backend.so "${renderer[@]}" --socket=desktop-run --width="$w" \
  --height="$h" --idle-time=0 --log="$work/weston.log" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 1200); do
  [ -S "$work/desktop-run" ] && grep -q 'launching.*desktop-shell' "$work/weston.log" 2>/dev/null && break
  sleep 0.05
done
[ -S "$work/desktop-run" ] || { echo "desktop-run: weston did not start" >&2; cat "$work/weston.log" >&2; exit 1; }
# The shell's panel and background are up before the first client maps a window.
sleep 0.5

set +e
env -u DISPLAY WAYLAND_DISPLAY=desktop-run QT_QPA_PLATFORM=wayland "$@"
status=$?
set -e
exit "$status"
