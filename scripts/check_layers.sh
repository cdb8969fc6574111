#!/usr/bin/env bash
# Fails when a source file includes a header from a folder above its own: the folders
# under src/ are layers, and each may include only itself and the layers listed before it.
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

if [ "$status" -eq 0 ]; then echo "check_layers: every include runs down the layers"; fi
exit "$status"
