#!/usr/bin/env bash
# Installs the build into a new prefix as a user would (cmake --install --prefix), checks the
# icons and the pictures there, then starts the menu entry's command from another folder on a
# virtual display, with a project file named relative to that folder as a double-click or a
# typed command gives it: the program must run in the installed pictures folder, get the file's
# absolute path, show its main window and end with status 0 when that window is closed. (What
# the desktop reads of the entry, the MIME type and the metainfo is checked in tests/desktop.)
set -u
build="$1"
closer="$2"
pictures="$3"
prefix=$(mktemp -d)
elsewhere=$(mktemp -d)
trap 'rm -rf "$prefix" "$elsewhere"' EXIT
fail() {
  echo "$*"
  exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
entry="$prefix/share/applications/zaryanka.desktop"
[ -f "$entry" ] || fail "no menu entry at $entry"
icon=$(sed -n 's/^Icon=//p' "$entry")
for size in 16 22 24 32 48 64 128 256; do
  file="$prefix/share/icons/hicolor/${size}x$size/apps/$icon.png"
  [ -s "$file" ] || fail "no icon $file"
done
installed_pictures="$prefix/share/zaryanka/pictures"
for f in "$pictures"/*.jpg; do
  cmp -s "$f" "$installed_pictures/${f##*/}" || fail "${f##*/} is not in $installed_pictures"
done
program="$prefix/libexec/zaryanka/zaryanka"
[ -x "$program" ] || fail "no program at $program"
# The entry's command, as a desktop would run it: one quoted path and the file's field code.
command=$(sed -n 's/^Exec=//p' "$entry")
[ "${command% %f}" != "$command" ] || fail "the entry's command $command takes no file"
command=${command% %f}
command=${command#\"}
command=${command%\"}
[ -x "$command" ] || fail "the entry's command $command is not an installed program"

project="урок 1.zaryanka"
: >"$elsewhere/$project"

exec "$(dirname "$0")/virtual_display.sh" bash -c '
  cd "$4" || exit 1
  "$1" "$6" &
  pid=$!
  # The launcher replaces itself with the program; once it has, its folder is the one the
  # pictures are read from.
  for i in $(seq 1 100); do
    [ "$(readlink /proc/$pid/exe)" = "$(readlink -f "$3")" ] && break
    sleep 0.1
  done
  cwd=$(readlink /proc/$pid/cwd)
  if [ "$(readlink /proc/$pid/exe)" != "$(readlink -f "$3")" ] || [ "$cwd" != "$(readlink -f "$5")" ]; then
    echo "the launcher started $(readlink /proc/$pid/exe) in $cwd, not $3 in $5"
    kill $pid 2>/dev/null; exit 1
  fi
  got=$(tr "\0" "\n" </proc/$pid/cmdline | tail -n +2)
  if [ "$got" != "$4/$6" ]; then
    echo "the program got the arguments [$got], not the project file $4/$6"
    kill $pid 2>/dev/null; exit 1
  fi
  if ! "$2" close "Зарянка" 30; then kill $pid 2>/dev/null; exit 1; fi
  for i in $(seq 1 100); do
    if ! kill -0 $pid 2>/dev/null; then break; fi
    sleep 0.1
  done
  if kill -0 $pid 2>/dev/null; then echo "the program did not end"; kill $pid; exit 1; fi
  wait $pid
  status=$?
  echo "installed program ended with status $status"
  exit $status
' installed "$command" "$closer" "$program" "$elsewhere" "$installed_pictures" "$project"
