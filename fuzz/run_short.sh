#!/usr/bin/env bash
# Builds the fuzz preset and runs the evaluator fuzz target for a short while (60 s, or
# the number of seconds given) on the seed corpus. Fails on the first crash it finds.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
cd "$root"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target fuzz_evaluator

# New inputs go to a scratch directory; the checked-in seeds are only read.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

build/fuzz/fuzz/fuzz_evaluator -max_total_time="$seconds" -max_len=4096 -timeout=10 \
  -print_final_stats=1 -artifact_prefix="$root/build/fuzz/" "$work" fuzz/corpus
