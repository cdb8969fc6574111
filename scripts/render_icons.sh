#!/usr/bin/env bash
# Renders the icon's PNG sizes from its SVG after the drawing changes (needs librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../dist/icons"
for side in 48 256; do
  rsvg-convert -w "$side" -h "$side" grafyx.svg -o "grafyx-$side.png"
done
