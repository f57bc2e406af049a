#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for the given number of seconds
# (default 60). The corpora grow in build/fuzz/corpus and are reused by the next run;
# a finding is written to build/fuzz/findings and stops that target's run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
bash scripts/deps.sh fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

out=build/fuzz
mkdir -p "$out/corpus/bord" "$out/corpus/helptekst" "$out/corpus/uitspraak" "$out/findings"
status=0
run() {
  local name="$1"; shift
  echo "== $name, $seconds s"
  "$out/fuzz/verfvonk_fuzz_$name" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$out/findings/$name-" "$out/corpus/$name" "$@" || status=1
}
run bord
run helptekst assets/text   # the shipped help text as the first example
run uitspraak
exit "$status"
