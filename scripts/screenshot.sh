#!/usr/bin/env bash
# Takes the screenshots under docs/ as a person would see them: Grafyx runs in a real
# X server (Xvfb, 1920 x 1080), and ImageMagick's import grabs the screen.
#   scripts/screenshot.sh                 # every scene
#   scripts/screenshot.sh main-menu       # one scene
set -euo pipefail
cd "$(dirname "$0")/.."

need=()
for p in imagemagick xvfb xauth xdotool; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target grafyx grafyx_scenes

scenes=("$@")
[ ${#scenes[@]} -gt 0 ] || scenes=(main-menu rectangular tan rose lissajous settings
  simpson newton series statistics regression data-plot)

# A scene about one companion window shows that window alone (found by its title); the
# others show the whole screen.
window_title() {
  case $1 in
    newton) echo '^Newton-Raphson Iterations$' ;;
    series) echo '^Sum of a Series$' ;;
    statistics | regression) echo 'revision\.txt$' ;;
  esac
}

mkdir -p docs
for scene in "${scenes[@]}"; do
  title=$(window_title "$scene")
  xvfb-run -a -s '-screen 0 1920x1080x24' bash -c "
    build/default/tools/grafyx_scenes '$scene' & pid=\$!
    sleep 4
    if [ -n '$title' ]; then
      window=\$(xdotool search --onlyvisible --name '$title' | head -n 1)
      [ -n \"\$window\" ] || { echo 'no window $title in scene $scene' >&2; kill \$pid; exit 1; }
      import -window \"\$window\" +repage 'docs/$scene.png'
    else
      import -window root -trim +repage 'docs/$scene.png'
    fi
    kill \$pid"
  echo "docs/$scene.png"
done
