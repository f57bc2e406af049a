#!/usr/bin/env bash
# Builds the program and starts it from its own program folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
cd build/release/verfvonk
exec ./verfvonk
