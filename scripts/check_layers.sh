#!/usr/bin/env bash
# Fails when a source file includes a header from a folder above its own: the folders
# under src/ are layers, and each may include only itself and the layers listed before it.
# Also fails when files include each other, directly or around a loop: such a pair can
# only be built in one order by accident, and the loop hides which part depends on which.
set -euo pipefail
cd "$(dirname "$0")/.."

layers=(platform state expr graph numeric data output windows app)
rank() {
  local i
  for i in "${!layers[@]}"; do
    if [ "${layers[$i]}" = "$1" ]; then echo "$i"; return; fi
  done
  echo -1
}

status=0
while IFS= read -r file; do
  own=$(echo "$file" | cut -d/ -f2)
  own_rank=$(rank "$own")
  if [ "$own_rank" -lt 0 ]; then
    echo "check_layers: $file is in no known layer" >&2
    status=1
    continue
  fi
  while IFS=: read -r line target; do
    target_rank=$(rank "$target")
    if [ "$target_rank" -gt "$own_rank" ]; then
      echo "check_layers: $file:$line includes $target/, a layer above $own/" >&2
      status=1
    fi
  done < <(grep -n -o -E '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[a-z_]+/' "$file" |
           sed -E 's/^([0-9]+):.*"([a-z_]+)\/$/\1:\2/')
done < <(find src -type f \( -name '*.h' -o -name '*.cpp' \) | sort)

# Every quoted include of a file under src/, as "includer included" pairs for tsort, which
# names the parts of a loop on standard error. A header and its source file are one part
# (src/graph/tracer), so a source file that includes a header which in turn includes the
# source's own header is a loop too.
edges=$(
  while IFS= read -r file; do
    part="${file%.*}"
    echo "$part $part"
    { grep -o -E '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[a-z_]+/[A-Za-z0-9_./]+"' "$file" || true; } |
      sed -E 's/.*"(.*)"/\1/' |
      while IFS= read -r target; do
        if [ -f "src/$target" ]; then echo "$part src/${target%.*}"; fi
      done
  done < <(find src -type f \( -name '*.h' -o -name '*.cpp' \) | sort)
)
if ! loops=$(echo "$edges" | tsort 2>&1 >/dev/null) || [ -n "$loops" ]; then
  echo "check_layers: files include each other:" >&2
  echo "$loops" | grep -v 'input contains a loop' | sed -E 's/^tsort: /  /' >&2
  status=1
fi

if [ "$status" -eq 0 ]; then echo "check_layers: every include runs down the layers, and no part includes itself round a loop"; fi
exit "$status"
