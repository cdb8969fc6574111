#!/usr/bin/env bash
# Installs the built Grafyx into a scratch folder and checks that its launcher, icons and
# metainfo land where the desktop looks and pass the freedesktop validators; then builds the
# Debian package, unpacks it into a throwaway root and runs the grafyx inside, without a display.
# Needs a build in build/default (scripts/test.sh makes one) and the packages of scripts/setup.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/default
app_id=io.github.grafyx.Grafyx
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$build/CMakeCache.txt")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "package check: $*" >&2
  exit 1
}

# The files of an installation under the /usr prefix rooted at $1, each where the desktop
# looks for it, each PNG of the size its folder names.
check_layout() {
  local root=$1/usr
  [ -x "$root/bin/grafyx" ] || fail "no executable $root/bin/grafyx"
  local desktop=$root/share/applications/$app_id.desktop
  local metainfo=$root/share/metainfo/$app_id.metainfo.xml
  local svg=$root/share/icons/hicolor/scalable/apps/grafyx.svg
  for f in "$desktop" "$metainfo" "$svg"; do
    [ -f "$f" ] || fail "missing $f"
  done
  for side in 48 256; do
    local png=$root/share/icons/hicolor/${side}x${side}/apps/grafyx.png
    [ -f "$png" ] || fail "missing $png"
    file "$png" | grep -q "PNG image data, $side x $side," || fail "$png is not $side x $side"
  done
  # The launcher names the installed icon, the metainfo names the installed launcher.
  grep -qx 'Icon=grafyx' "$desktop" || fail "the launcher does not name the icon grafyx"
  grep -qx 'Exec=grafyx' "$desktop" || fail "the launcher does not start grafyx"
  grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not name the launcher $app_id.desktop"
  desktop-file-validate "$desktop"
  appstreamcli validate --no-net "$metainfo"
}

# The binary answers --version and --help with one line each, with no display at all.
check_options() {
  local grafyx=$1
  local out
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$grafyx" --version)
  [ "$out" = "grafyx $version" ] || fail "$grafyx --version said '$out', not 'grafyx $version'"
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$grafyx" --help)
  [ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || fail "$grafyx --help printed more than one line"
  case $out in "Usage: grafyx "*) ;; *) fail "$grafyx --help said '$out'" ;; esac
}

echo "== install into a scratch DESTDIR"
cmake --build "$build" --target grafyx
DESTDIR="$scratch/stage" cmake --install "$build" --prefix /usr >/dev/null
check_layout "$scratch/stage"
check_options "$scratch/stage/usr/bin/grafyx"

echo "== Debian package"
deb=$build/grafyx_${version}_$(dpkg --print-architecture).deb
rm -f "$deb"
(cd "$build" && cpack -G DEB >/dev/null)
[ -f "$deb" ] || fail "cpack made no $deb"
depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
[ "$(dpkg-deb --field "$deb" Section)" = education ] || fail "the package is not in education"
dpkg -x "$deb" "$scratch/root"
check_layout "$scratch/root"

# Every library the packaged executable links comes from a package the package depends on.
packaged=$scratch/root/usr/bin/grafyx
for soname in $(readelf -d "$packaged" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p'); do
  owners=$({ dpkg -S "*/$soname" 2>/dev/null || true; } | sed 's/: \/.*//' | tr ',' '\n' |
    sed 's/:.*//; s/ //g' | sort -u)
  [ -n "$owners" ] || fail "no Debian package holds $soname"
  found=no
  for owner in $owners; do
    case ", $depends," in *", $owner "* | *", $owner,"*) found=yes ;; esac
  done
  [ $found = yes ] || fail "the package does not depend on the owner of $soname ($owners)"
done
check_options "$packaged"
echo "package check: $deb is good"
