#!/usr/bin/env bash
# Starts the program from its program folder on the platform it is given (by desktop-run.sh,
# or offscreen) and lets it run past the start-up screen to the menu and its name box. It
# must still be running then: a crash, an abort or an early end fails.
#   start.sh PROGRAM [SECONDS]
set -uo pipefail
program=$1
seconds=${2:-8}
log=$(mktemp)
trap 'rm -f "$log"' EXIT
cd "$(dirname "$program")" || exit 2
timeout --signal=TERM "$seconds" "$program" 2>"$log"
status=$?
cat "$log" >&2
if [ "$status" -ne 124 ]; then
  echo "the program ended with $status within $seconds s on ${QT_QPA_PLATFORM:-its default platform}" >&2
  exit 1
fi
if grep -q -i -E 'segmentation|aborted|could not (load|connect)|no Qt platform plugin' "$log"; then
  echo "the program reported a failure on ${QT_QPA_PLATFORM:-its default platform}" >&2
  exit 1
fi
echo "still running after $seconds s on ${QT_QPA_PLATFORM:-its default platform}"
