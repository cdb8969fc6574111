#!/usr/bin/env bash
# Builds the fuzz preset and runs one fuzz target for a short while (60 s, or the number
# of seconds given) on its seed corpus: fuzz_evaluator (the default), fuzz_compiled (the
# compiled form against the text), fuzz_text_table, fuzz_csv_table, fuzz_jpeg_open,
# fuzz_png_open (opening picture files) or fuzz_lesson (reading lesson files). Fails on the
# first crash or difference it finds.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
target="${2:-fuzz_evaluator}"
case "$target" in
  fuzz_evaluator | fuzz_compiled) seeds=fuzz/corpus ;;
  fuzz_text_table) seeds=fuzz/corpus_text ;;
  fuzz_csv_table) seeds=fuzz/corpus_csv ;;
  fuzz_jpeg_open) seeds=fuzz/corpus_jpeg ;;
  fuzz_png_open) seeds=fuzz/corpus_png ;;
  fuzz_lesson) seeds=fuzz/corpus_lesson ;;
  *) echo "unknown fuzz target: $target" >&2; exit 2 ;;
esac
cd "$root"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "$target"

# New inputs go to a scratch directory; the checked-in seeds are only read.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

"build/fuzz/fuzz/$target" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
  -print_final_stats=1 -artifact_prefix="$root/build/fuzz/" "$work" "$seeds"
