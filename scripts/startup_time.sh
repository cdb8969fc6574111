#!/usr/bin/env bash
# Start-up of Grafyx against a bare Qt main window with one menu: the time from starting
# the program until the window manager maps its first window, under Xvfb with openbox.
# The two starts alternate in one X server so that both see the same machine; the medians
# and their ratio are printed. Usage: bash scripts/startup_time.sh [rounds, default 15]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
rounds="${1:-15}"
cd "$root"
for tool in Xvfb openbox xev; do
  command -v "$tool" >/dev/null || { echo "startup_time: $tool is missing (scripts/setup.sh installs it)" >&2; exit 2; }
done
if [ ! -x build/default/grafyx ] || [ ! -x build/default/bench/bare_window ]; then
  cmake --preset default >/dev/null
  cmake --build --preset default --target grafyx bare_window >/dev/null
fi

display=":$((70 + RANDOM % 20))"
work="$(mktemp -d)"
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
cleanup() {
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY="$display"
export XDG_RUNTIME_DIR="$work"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
sleep 1

# Milliseconds from starting the program until the first window is mapped on the root.
time_to_first_window() {
  local mapped="$work/mapped"
  rm -f "$mapped"
  (xev -root -event substructure | while IFS= read -r line; do
     case "$line" in MapNotify*) date +%s%N >"$mapped.tmp" && mv "$mapped.tmp" "$mapped"; break ;; esac
   done) &
  local watcher=$!
  sleep 0.3
  local start
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1 &
  local program=$!
  for _ in $(seq 2000); do [ -s "$mapped" ] && break; sleep 0.005; done
  kill "$program" 2>/dev/null || true
  wait "$program" 2>/dev/null || true
  pkill -P "$watcher" 2>/dev/null || true
  wait "$watcher" 2>/dev/null || true
  [ -s "$mapped" ] || { echo "startup_time: no window appeared for $1" >&2; exit 1; }
  echo $((($(cat "$mapped") - start) / 1000000))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

bare=()
grafyx=()
for round in $(seq "$rounds"); do
  bare+=("$(time_to_first_window build/default/bench/bare_window)")
  grafyx+=("$(time_to_first_window build/default/grafyx)")
  echo "round $round: bare window ${bare[-1]} ms, Grafyx ${grafyx[-1]} ms"
done
bare_median=$(printf '%s\n' "${bare[@]}" | median)
grafyx_median=$(printf '%s\n' "${grafyx[@]}" | median)
echo "median: bare window ${bare_median} ms, Grafyx ${grafyx_median} ms," \
  "ratio $(awk -v g="$grafyx_median" -v b="$bare_median" 'BEGIN { printf "%.2f", g / b }')"
