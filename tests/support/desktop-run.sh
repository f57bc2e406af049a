#!/usr/bin/env bash
# Runs a command on a desktop of its own, as children's computers have them, with no screen:
#   x11      a virtual X display (Xvfb) with a window manager (openbox), so that windows are
#            maximised and get the keyboard as on a desktop;
#   wayland  the Wayland compositor weston with its desktop shell, drawn into a virtual X
#            display whose keyboard and pointer are the compositor's seat. Weston's headless
#            backend has no seat, so no window there ever gets the keyboard.
#   gnome    GNOME's compositor (mutter), nested in the same kind of virtual X display;
#   kde      KDE's compositor (kwin), likewise. Both draw in software, as without a GPU.
#
#   desktop-run.sh x11|wayland|gnome|kde [--size WxH] command [args...]
#
# Exit code 77 (with a line saying why) when the desktop's compositor is not installed or
# cannot start here, so that ctest counts the test as skipped.
# The command's exit code is this script's. DESKTOP_RUN_DISPLAY, when set, names a file that
# receives the X display's name, for tools that drive the seat (xdotool) or take screenshots;
# DESKTOP_RUN_COMPOSITOR_PID one that receives the Wayland compositor's process id. The
# command itself finds the X display whose keyboard is the seat in DESKTOP_RUN_SEAT, and the
# desktop's name (x11, wayland, gnome, kde) in DESKTOP_RUN_DESKTOP.
set -euo pipefail

platform=${1:-}
shift || true
size=1920x1080
if [ "${1:-}" = --size ]; then
  size=$2
  shift 2
fi
case "$platform" in x11|wayland|gnome|kde) ;; *) platform="" ;; esac
[ -n "$platform" ] && [ $# -gt 0 ] || { echo "usage: desktop-run.sh x11|wayland|gnome|kde [--size WxH] command [args...]" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/desktop-run.XXXXXX")
chmod 700 "$work"
pids=()
groups=()
cleanup() {
  # A compositor runs in a process group of its own with its session bus: all of it goes.
  for g in "${groups[@]}"; do kill -- "-$g" 2>/dev/null || true; done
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
export DESKTOP_RUN_SEAT=":$display"
# Which desktop this is, for a test that must know a compositor's own ways.
export DESKTOP_RUN_DESKTOP=$platform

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

w=${size%x*}
h=${size#*x}
export XDG_RUNTIME_DIR=$work
skip() { echo "desktop-run: skipped: $*" >&2; exit 77; }
# A compositor is up once its socket is there and a client can ask for its globals.
wait_socket() {
  for _ in $(seq 1200); do
    [ -S "$work/desktop-run" ] && return 0
    kill -0 "${pids[-1]}" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}

if [ "$platform" = gnome ]; then
  command -v mutter >/dev/null || skip "mutter is not installed"
  MUTTER_DEBUG_DUMMY_MODE_SPECS=$size DISPLAY=":$display" setsid dbus-run-session -- \
    mutter --nested --wayland --no-x11 --wayland-display desktop-run >"$work/mutter.log" 2>&1 &
  pids+=($!)
  groups+=($!)
  wait_socket || { tail -n 20 "$work/mutter.log" >&2; skip "mutter did not start"; }
fi

if [ "$platform" = kde ]; then
  command -v kwin_wayland >/dev/null || skip "kwin_wayland is not installed"
  kwin=$(command -v kwin_wayland)
  # The installed program carries a file capability (to raise its own limits); where the
  # container may not grant it, the kernel refuses to run it at all. A copy without it runs,
  # and must keep its name, which kwin reads.
  bounding=$(awk '/^CapBnd/ {print $2}' /proc/self/status)
  if getcap "$kwin" 2>/dev/null | grep -q cap_sys_resource && (( (0x$bounding >> 24 & 1) == 0 )); then
    mkdir -p "$work/kwin"
    cp "$kwin" "$work/kwin/kwin_wayland"
    kwin=$work/kwin/kwin_wayland
  fi
  DISPLAY=":$display" setsid dbus-run-session -- "$kwin" --x11-display ":$display" --width "$w" --height "$h" \
    --socket desktop-run >"$work/kwin.log" 2>&1 &
  pids+=($!)
  groups+=($!)
  wait_socket || { tail -n 20 "$work/kwin.log" >&2; skip "kwin did not start"; }
fi

if [ "$platform" = gnome ] || [ "$platform" = kde ]; then
  # The compositor maps its output window on the X display before it takes clients' windows.
  for _ in $(seq 200); do
    DISPLAY=":$display" xdotool search --onlyvisible --name . >/dev/null 2>&1 && break
    sleep 0.05
  done
  # The compositor runs under the session bus's launcher: its own process is that one's child.
  if [ -n "${DESKTOP_RUN_COMPOSITOR_PID:-}" ]; then
    name=mutter
    [ "$platform" = kde ] && name=kwin_wayland
    pgrep -P "${pids[-1]}" -x "$name" | head -n 1 >"$DESKTOP_RUN_COMPOSITOR_PID"
  fi
  set +e
  env -u DISPLAY WAYLAND_DISPLAY=desktop-run QT_QPA_PLATFORM=wayland "$@"
  status=$?
  set -e
  exit "$status"
fi

command -v weston >/dev/null || skip "weston is not installed"
# Weston 12 and later name the renderer with --renderer; older ones with --use-pixman.
renderer=(--use-pixman)
weston --help 2>&1 | grep -q -- '--renderer' && renderer=(--renderer=pixman)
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
[ -n "${DESKTOP_RUN_COMPOSITOR_PID:-}" ] && echo "${pids[-1]}" >"$DESKTOP_RUN_COMPOSITOR_PID"

set +e
env -u DISPLAY WAYLAND_DISPLAY=desktop-run QT_QPA_PLATFORM=wayland "$@"
status=$?
set -e
exit "$status"
