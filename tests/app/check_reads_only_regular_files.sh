#!/usr/bin/env bash
# `--check` reads only regular files: a pipe with no writer is refused at once with the usual
# message and exit 2 (reading it would wait for a writer for ever: `timeout` turns that into a
# failure), a folder likewise; a project whose name is not valid UTF-8 (cp1251 "Про") is read.
# Usage: check_reads_only_regular_files.sh PROGRAM DATA_FOLDER
set -u
program="$1"
data="$2"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
files=$(mktemp -d)
trap 'rm -rf "$files"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}
mkfifo "$files/канал.zaryanka"
mkdir "$files/папка.zaryanka"
refused() {
  local name="$1" reason="$2" err status=0
  err=$(timeout 20 "$program" --check "$files/$name" 2>&1 >/dev/null) || status=$?
  [ "$status" -ne 124 ] || fail "--check waited on $name"
  [ "$status" -eq 2 ] || fail "--check $name exited $status, not 2: $err"
  grep -qF "$name»: $reason" <<<"$err" || fail "--check $name said: $err"
  echo "--check $name: $status ($err)"
}
refused "канал.zaryanka" "это не обычный файл"
refused "папка.zaryanka" "это папка, а не файл"
refused "нет.zaryanka" "нет такого файла или папки"
cp "$data/example.zaryanka" "$files/"$'\xcf\xf0\xee'".zaryanka"
status=0
"$program" --check "$files/"$'\xcf\xf0\xee'".zaryanka" >/dev/null 2>&1 || status=$?
[ "$status" -eq 1 ] || fail "the example under a cp1251 name exited $status, not 1"
echo "--check on a cp1251 name: 1"
