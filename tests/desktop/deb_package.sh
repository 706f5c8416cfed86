#!/usr/bin/env bash
# `cpack -G DEB` from the build makes zaryanka_VERSION_amd64.deb, written here into a folder of
# its own: its fields name the maintainer, the section and the libraries' packages that
# dpkg-shlibdeps found (and Qt's translations, which the program loads at run time), and it
# holds the launcher, the program, every picture, the handbook, the menu entry, the icons, the
# MIME type, the metainfo, the copyright file and the changelog under /usr; lintian finds no
# error in it.
# Usage: deb_package.sh BUILD_FOLDER PICTURES VERSION HANDBOOK
set -u
build="$1"
pictures="$2"
version="$3"
handbook="$4"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failures=0
fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}
log=$(cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" 2>&1) || { echo "cpack failed: $log"; exit 1; }
deb="$out/zaryanka_${version}_amd64.deb"
[ -f "$deb" ] || { echo "no $deb; cpack made: $(ls "$out")"; exit 1; }

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = zaryanka ] || fail "Package is $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version is $(field Version), not $version"
[ "$(field Architecture)" = amd64 ] || fail "Architecture is $(field Architecture)"
[ "$(field Section)" = education ] || fail "Section is $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"
depends=$(field Depends)
for package in libqt6widgets6 libqt6charts6 libjpeg62-turbo libc6 fonts-liberation2 fonts-dejavu-extra \
  qt6-translations-l10n; do
  [[ ", $depends," == *", $package "* || ", $depends," == *", $package,"* ]] ||
    fail "Depends lacks $package: $depends"
done

contents=$(dpkg-deb -c "$deb" | awk '{print $1, $6}')
has() { # has MODE-PREFIX PATH: the package holds PATH with a mode starting so
  grep -qx -- "$1[^ ]* \./${2#/}" <<<"$contents" || fail "the package lacks $2 (as $1)"
}
has -rwxr-xr-x /usr/bin/zaryanka
has -rwxr-xr-x /usr/libexec/zaryanka/zaryanka
has -rw-r--r-- /usr/share/applications/zaryanka.desktop
has -rw-r--r-- /usr/share/mime/packages/zaryanka.xml
has -rw-r--r-- /usr/share/zaryanka/screenshots/schematic.png
for size in 16 22 24 32 48 64 128 256; do has -rw-r--r-- "/usr/share/icons/hicolor/${size}x$size/apps/zaryanka.png"; done
for f in "$pictures"/*.jpg; do has -rw-r--r-- "/usr/share/zaryanka/pictures/${f##*/}"; done
while IFS= read -r f; do
  has -rw-r--r-- "/usr/share/zaryanka/handbook/${f#"$handbook"/}"
done < <(find "$handbook" -type f \( -name '*.html' -o -name '*.css' -o -name '*.png' \))
has -rw-r--r-- /usr/share/doc/zaryanka/copyright
has -rw-r--r-- /usr/share/doc/zaryanka/changelog.gz
has -rw-r--r-- /usr/share/man/man1/zaryanka.1.gz
grep -q '^-rw-r--r--[^ ]* \./usr/share/metainfo/[^/]*\.metainfo\.xml$' <<<"$contents" ||
  fail "the package holds no metainfo"

# The entry in the package names the launcher where the package puts it.
root="$out/root"
dpkg-deb -x "$deb" "$root"
grep -qx 'Exec="/usr/bin/zaryanka" %f' "$root/usr/share/applications/zaryanka.desktop" ||
  fail "the packaged entry runs $(grep '^Exec=' "$root/usr/share/applications/zaryanka.desktop")"
grep -q '^License: GPL-3+$' "$root/usr/share/doc/zaryanka/copyright" ||
  fail "the packaged copyright file names no GPL-3+"

# Debian's own check of the package: errors fail, warnings are shown.
report=$(lintian --fail-on error "$deb" 2>&1) || fail "lintian finds errors: $report"
grep -v 'running with root privileges' <<<"$report"

[ "$failures" -eq 0 ] && echo "$(basename "$deb"): Depends: $depends"
exit $((failures > 0))
