#!/usr/bin/env bash
# The check of scripts/check-debian.sh on Debian 12 (bookworm): `bash scripts/check-debian12.sh [--keep DIR]`.
exec bash "$(dirname "$0")/check-debian.sh" 12 "$@"
