#!/usr/bin/env bash
# Runs the end-to-end suite on a virtual X server with the openbox window manager, so that
# dialogs come to the front, take the keyboard and close as on a student's desktop.
# Usage: run_e2e.sh <e2e_tests executable> [GoogleTest arguments...]
set -euo pipefail

if [ "${1:-}" = "--inside-server" ]; then
  shift
  unset QT_QPA_PLATFORM # the test preset's offscreen platform has no window manager
  openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  trap 'kill "$wm" 2>/dev/null || true; wait "$wm" 2>/dev/null || true' EXIT
  for _ in $(seq 100); do
    wmctrl -m >/dev/null 2>&1 && break
    sleep 0.1
  done
  if ! wmctrl -m >/dev/null 2>&1; then
    echo "run_e2e: the window manager did not start" >&2
    exit 1
  fi
  status=0
  "$@" || status=$?
  exit "$status"
fi

if [ $# -lt 1 ]; then
  echo "usage: $0 <e2e_tests executable> [GoogleTest arguments...]" >&2
  exit 2
fi
for tool in xvfb-run openbox wmctrl; do
  if ! command -v "$tool" >/dev/null; then
    echo "run_e2e: $tool is missing; run scripts/setup.sh as root" >&2
    exit 1
  fi
done
exec xvfb-run -a -s '-screen 0 1920x1080x24' bash "$0" --inside-server "$@"
