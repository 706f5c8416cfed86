#!/usr/bin/env bash
# What the desktop reads of an installed copy, installed into a new prefix as a user would:
# the menu entry (desktop-file-validate; a double-click hands it the file through %f), the
# project file type (update-mime-database must know *.zaryanka by it), and the AppStream
# metainfo (appstreamcli validate; --no-net, since the screenshot's web address is checked
# only for its form here, and the suite never depends on the network). The entry, the type and
# the metainfo must name one another. The metainfo names the licence and this version's release
# without a warning, and the licence and the releases are installed as Debian keeps them. The
# prefix's name has a blank, quotes and a dollar, which the entry's command must carry through a
# desktop's two readings of it.
# Usage: metadata.sh BUILD_FOLDER VERSION
set -u
export LC_ALL=C.UTF-8
build="$1"
version="$2"
top=$(mktemp -d)
trap 'rm -rf "$top"' EXIT
prefix="$top/школа \"1\" \$HOME"
failures=0
fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}
cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "cmake --install failed"; exit 1; }

type=application/x-zaryanka-project
entry="$prefix/share/applications/zaryanka.desktop"
if [ -f "$entry" ]; then
  desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
  key() { sed -n "s/^$1=//p" "$entry"; }
  for expected in "Name=Зарянка" "MimeType=$type;" "Categories=Education;Electricity;"; do
    [ "${expected%%=*}=$(key "${expected%%=*}")" = "$expected" ] ||
      fail "the entry has ${expected%%=*}=$(key "${expected%%=*}"), not $expected"
  done
  # Read as a desktop does: the value's backslashes first, then one quoted argument and %f.
  exec_line=$(key Exec)
  command=${exec_line//\\\\/\\}
  if [[ "$command" =~ ^\"(([^\"\\]|\\.)*)\"\ %f$ ]]; then
    command=$(sed 's/\\\(.\)/\1/g' <<<"${BASH_REMATCH[1]}")
    [ "$command" = "$prefix/bin/zaryanka" ] || fail "the entry runs $command, not $prefix/bin/zaryanka"
  else
    fail "the entry's Exec=$exec_line is not one quoted command and %f"
  fi
else
  fail "no menu entry at $entry"
fi

mime="$prefix/share/mime"
if [ -f "$mime/packages/zaryanka.xml" ]; then
  errors=$(XDG_DATA_DIRS="$prefix/share" update-mime-database "$mime" 2>&1) || fail "update-mime-database failed: $errors"
  [ -z "$errors" ] || fail "update-mime-database says: $errors"
  grep -qx "50:$type:\*\.zaryanka" "$mime/globs2" || fail "*.zaryanka is not $type: $(cat "$mime/globs2")"
  grep -q "^$type application/json$" "$mime/subclasses" || fail "$type is not a kind of JSON"
else
  fail "no MIME type at $mime/packages/zaryanka.xml"
fi

metainfo=$(find "$prefix/share/metainfo" -name '*.metainfo.xml' 2>/dev/null)
if [ "$(printf '%s\n' "$metainfo" | grep -c .)" = 1 ]; then
  report=$(appstreamcli validate --no-net "$metainfo" 2>&1) ||
    fail "appstreamcli validate --no-net rejects $metainfo: $report"
  echo "$report"
  ! grep -E '^(W|E):' <<<"$report" || fail "appstreamcli validate warns about the metainfo"
  license=$(xmllint --xpath 'string(/component/project_license)' "$metainfo")
  [ "$license" = GPL-3.0-or-later ] || fail "the metainfo's project_license is «$license»"
  release=$(xmllint --xpath 'string(/component/releases/release[1]/@version)' "$metainfo")
  [ "$release" = "$version" ] || fail "the metainfo's latest release is «$release», not $version"
  date=$(xmllint --xpath 'string(/component/releases/release[1]/@date)' "$metainfo")
  [[ "$date" =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}$ ]] || fail "the release of $version has the date «$date»"
  id=$(xmllint --xpath 'string(/component/id)' "$metainfo")
  [ "${metainfo##*/}" = "$id.metainfo.xml" ] || fail "the metainfo of $id is named ${metainfo##*/}"
  launchable=$(xmllint --xpath 'string(/component/launchable[@type="desktop-id"])' "$metainfo")
  [ -f "$prefix/share/applications/$launchable" ] || fail "the metainfo launches $launchable, not installed"
  [ "$(xmllint --xpath 'string(/component/provides/mediatype)' "$metainfo")" = "$type" ] ||
    fail "the metainfo does not provide $type"
  for field in summary description; do
    xmllint --xpath "string(/component/$field)" "$metainfo" | grep -qP '\p{Cyrillic}' ||
      fail "the metainfo's $field is not Russian"
  done
  screenshot="$prefix/share/zaryanka/screenshots/schematic.png"
  width=$(xmllint --xpath 'string(//screenshot[@type="default"]/image/@width)' "$metainfo")
  height=$(xmllint --xpath 'string(//screenshot[@type="default"]/image/@height)' "$metainfo")
  file -b "$screenshot" | grep -q "^PNG image data, $width x $height," ||
    fail "$screenshot is not the ${width}x$height PNG the metainfo names: $(file -b "$screenshot")"
else
  fail "not one metainfo file in $prefix/share/metainfo: $metainfo"
fi
# The licence in Debian's machine-readable form, and the releases as a Debian changelog.
doc="$prefix/share/doc/zaryanka"
head -1 "$doc/copyright" 2>/dev/null |
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "$doc/copyright is not a machine-readable copyright file"
grep -qx 'License: GPL-3+' "$doc/copyright" 2>/dev/null || fail "$doc/copyright names no GPL-3+"
first=$(gzip -dc "$doc/changelog.gz" 2>/dev/null | head -1)
[[ "$first" == "zaryanka ($version) "* ]] || fail "the changelog starts «$first», not with $version"
[ -f "$prefix/share/man/man1/zaryanka.1.gz" ] || fail "no manual page"

[ "$failures" -eq 0 ] && echo "menu entry, MIME type, metainfo, licence and changelog pass"
exit $((failures > 0))
