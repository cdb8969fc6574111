#!/usr/bin/env bash
# Reads the resident memory of Grafyx drawing y = x with step 0.0000001 (the listing is
# capped, so it must stay flat): prints VmRSS after 5 and after 20 seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build --preset default --target grafyx_scenes >/dev/null
xvfb-run -a -s '-screen 0 1920x1080x24' bash -c '
  build/default/tools/grafyx_scenes tiny-step 2>/dev/null & pid=$!
  sleep 5;  echo "after  5 s: $(grep VmRSS /proc/$pid/status)"
  sleep 15; echo "after 20 s: $(grep VmRSS /proc/$pid/status)"
  kill $pid'
