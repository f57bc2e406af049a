#!/usr/bin/env bash
# The program as a screen reader sees it over AT-SPI, on an X11 desktop (desktop-run.sh x11):
# a D-Bus session of its own with the accessibility bus, the program started with Qt's bridge
# on, the name box answered with xdotool, and atspi_test.py reading and driving it. The child
# it types in is kept in data folders of the run's own, never in the caller's.
#   atspi.sh PROGRAM
set -uo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3
if ! "$python" -c 'import pyatspi' 2>/dev/null; then
  echo "atspi.sh: python3-pyatspi is missing (scripts/deps.sh installs it)" >&2
  exit 1
fi
exec bash "$here/../support/eigen-mappen.sh" dbus-run-session -- bash -c '
  set -uo pipefail
  # The accessibility bus first, so that the program finds it as it starts.
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null || exit 1
  log=$(mktemp)
  cd "$(dirname "$1")" || exit 2
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$1" 2>"$log" &
  pid=$!
  "$2" "$3"
  status=$?
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  [ "$status" -eq 0 ] || cat "$log" >&2
  rm -f "$log"
  exit "$status"
' atspi "$program" "$python" "$here/atspi_test.py" 2> >(grep --line-buffered -v -E "fd limit|^dbus-daemon|SpiRegistry daemon" >&2)
