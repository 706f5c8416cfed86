#!/usr/bin/env bash
# The real program's --help and --version with no display and no Qt platform at all: each
# prints its text and exits 0 without starting the toolkit (which would abort for want of a
# display).
# Usage: help_without_display.sh PROGRAM VERSION
set -u
program="$1"
version="$2"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
run() {
  local status=0
  out=$("$program" "$@" 2>"$err_file") || status=$?
  [ "$status" -eq 0 ] || { echo "FAIL: $* exited $status: $(cat "$err_file")"; exit 1; }
  [ -s "$err_file" ] && { echo "FAIL: $* wrote to stderr: $(cat "$err_file")"; exit 1; }
  echo "$*: 0"
}
err_file=$(mktemp)
trap 'rm -f "$err_file"' EXIT
for option in --help -h; do
  run "$option"
  head -1 <<<"$out" | grep -qx "Использование:" || { echo "FAIL: $option: $out"; exit 1; }
  for word in "--check ФАЙЛ" "--wind СКОРОСТЬ" "--json" "--version" "7,5 и 7.5"; do
    grep -qF -- "$word" <<<"$out" || { echo "FAIL: $option says nothing of $word: $out"; exit 1; }
  done
done
run --version
[ "$out" = "Зарянка $version" ] || { echo "FAIL: --version printed \"$out\""; exit 1; }
echo "the help and the version need no display"
