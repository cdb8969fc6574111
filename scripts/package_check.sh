#!/usr/bin/env bash
# Installs the built Grafyx into a scratch folder and checks that its launcher, icons,
# metainfo and lesson file type land where the desktop looks and pass the freedesktop
# validators, with its manual page, copyright, changelog and example lessons; then builds the
# Debian package, passes it through lintian with no error or warning, unpacks it into a
# throwaway root and runs the grafyx inside, without a display.
# Needs a build in build/default (scripts/test.sh makes one) and the packages of scripts/setup.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/default
app_id=io.github.grafyx.Grafyx
lesson_type=application/x-grafyx-lesson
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
  grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not name the launcher $app_id.desktop"
  grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
    fail "the metainfo does not give the licence GPL-3.0-or-later"
  desktop-file-validate "$desktop"
  appstreamcli validate --no-net "$metainfo"
  check_lesson_type "$1" "$desktop"
  check_documents "$1"
}

# The launcher opens lesson files, and the desktop's databases, built from the installed
# files alone, give a file ending .grafyx the lesson type and open that type with Grafyx.
check_lesson_type() {
  local root=$1/usr desktop=$2
  grep -qx 'Exec=grafyx %f' "$desktop" || fail "the launcher does not hand grafyx the file"
  grep -qx "MimeType=$lesson_type;" "$desktop" || fail "the launcher does not open $lesson_type"
  local xml=$root/share/mime/packages/$app_id.xml
  [ -f "$xml" ] || fail "missing $xml"
  local data=$scratch/share-$(basename "$1")
  mkdir -p "$data/mime/packages"
  cp "$xml" "$data/mime/packages/"
  XDG_DATA_DIRS=$data update-mime-database "$data/mime"
  local mime=$data/mime
  grep -q "^[0-9]*:$lesson_type:\*\.grafyx$" "$mime/globs2" ||
    fail "the installed MIME type does not give *.grafyx the type $lesson_type"
  # The desktop's launcher cache, built from the installed launcher alone, names Grafyx
  # as the program that opens the type, so a double-click on a lesson starts it.
  mkdir -p "$data/applications"
  cp "$desktop" "$data/applications/"
  update-desktop-database "$data/applications"
  grep -qx "$lesson_type=$app_id.desktop;" "$data/applications/mimeinfo.cache" ||
    fail "the desktop's launcher cache does not open $lesson_type with $app_id.desktop"
  # Every example lesson of the tree is installed.
  local examples=(examples/*.grafyx)
  [ -e "${examples[0]}" ] || { echo "(no example lessons in the tree yet)"; return; }
  for example in "${examples[@]}"; do
    cmp -s "$example" "$root/share/grafyx/examples/$(basename "$example")" ||
      fail "$example is not installed in $root/share/grafyx/examples"
  done
}

# The manual page reads without a formatting warning and tells the options and the lesson
# file; the copyright file is machine-readable and names the licence.
check_documents() {
  local root=$1/usr
  local page=$root/share/man/man1/grafyx.1.gz
  local doc=$root/share/doc/grafyx
  for f in "$page" "$doc/copyright" "$doc/changelog.gz"; do
    [ -f "$f" ] || fail "missing $f"
  done
  local text
  text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>"$scratch/man-warnings")
  [ ! -s "$scratch/man-warnings" ] || fail "the manual page warns: $(cat "$scratch/man-warnings")"
  for words in NAME SYNOPSIS DESCRIPTION OPTIONS FILES 'SEE ALSO' --version --help .grafyx; do
    grep -q -- "$words" <<<"$text" || fail "the manual page does not tell $words"
  done
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    "$doc/copyright" || fail "the copyright file is not machine-readable"
  grep -qx 'License: GPL-3+' "$doc/copyright" || fail "the copyright file names no GPL-3+"
  zcat "$doc/changelog.gz" | head -1 | grep -q "^grafyx ($version) " ||
    fail "the changelog's newest entry is not $version"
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
# Its note on running as root is about this machine, not about the package.
lintian_status=0
lintian_report=$(lintian --fail-on error,warning "$deb" 2>&1) || lintian_status=$?
grep -v '^running with root privileges is not recommended!$' <<<"$lintian_report" || true
[ $lintian_status -eq 0 ] || fail "lintian finds errors or warnings in $deb"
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
