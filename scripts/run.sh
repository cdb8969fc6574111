#!/usr/bin/env bash
# Installs what is missing, builds Grafyx and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target grafyx
exec build/default/grafyx
