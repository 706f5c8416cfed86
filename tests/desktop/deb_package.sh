#!/usr/bin/env bash
# `cpack -G DEB` from the build makes zaryanka_VERSION_amd64.deb, written here into a folder of
# its own: its fields name the maintainer, the section and the libraries' packages that
# dpkg-shlibdeps found, and it holds the launcher, the program, every picture, the menu entry,
# the icons, the MIME type and the metainfo under /usr.
set -u
build="$1"
pictures="$2"
version="$3"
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
for package in libqt6widgets6 libqt6charts6 libjpeg62-turbo libc6 fonts-liberation2 fonts-dejavu-extra; do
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
grep -q '^-rw-r--r--[^ ]* \./usr/share/metainfo/[^/]*\.metainfo\.xml$' <<<"$contents" ||
  fail "the package holds no metainfo"

# The entry in the package names the launcher where the package puts it.
root="$out/root"
dpkg-deb -x "$deb" "$root"
grep -qx 'Exec="/usr/bin/zaryanka" %f' "$root/usr/share/applications/zaryanka.desktop" ||
  fail "the packaged entry runs $(grep '^Exec=' "$root/usr/share/applications/zaryanka.desktop")"
[ "$failures" -eq 0 ] && echo "$(basename "$deb"): Depends: $depends"
exit $((failures > 0))
