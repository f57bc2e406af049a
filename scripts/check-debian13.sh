#!/usr/bin/env bash
# The check of scripts/check-debian.sh on Debian 13 (trixie): `bash scripts/check-debian13.sh [--keep DIR]`.
exec bash "$(dirname "$0")/check-debian.sh" 13 "$@"
