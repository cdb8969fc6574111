#!/usr/bin/env bash
# Builds the fuzz preset and runs each fuzz target for a short while on the seed corpus:
# the evaluator alone, then the compiled form against the text, 40 s each by default (or
# the number of seconds given, per target). Fails on the first crash or difference found.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-40}"
cd "$root"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target fuzz_evaluator fuzz_compiled

for target in fuzz_evaluator fuzz_compiled; do
  # New inputs go to a scratch directory; the checked-in seeds are only read.
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
  echo "== $target"
  "build/fuzz/fuzz/$target" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
    -print_final_stats=1 -artifact_prefix="$root/build/fuzz/$target-" "$work" fuzz/corpus
  rm -rf "$work"
done
