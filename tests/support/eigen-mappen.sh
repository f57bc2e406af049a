#!/usr/bin/env bash
# Runs one test process with folders of its own for data, settings, cache and run-time files,
# made fresh for it and removed after it, so that no test reads or writes the user's own (a
# child's album, the settings) and no two tests see each other's. ctest runs every test under
# tests/ through this script.
#   eigen-mappen.sh command [args...]
set -uo pipefail
[ $# -gt 0 ] || { echo "usage: eigen-mappen.sh command [args...]" >&2; exit 2; }
wortel=$(mktemp -d "${TMPDIR:-/tmp}/verfvonk-test.XXXXXX") || exit 1
trap 'rm -rf "$wortel"' EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
mkdir -m 0700 "$wortel/data" "$wortel/config" "$wortel/cache" "$wortel/run" || exit 1
export XDG_DATA_HOME=$wortel/data XDG_CONFIG_HOME=$wortel/config XDG_CACHE_HOME=$wortel/cache \
  XDG_RUNTIME_DIR=$wortel/run
"$@"
