#!/usr/bin/env bash
# The real program's `--check` with no display and no Qt platform at all: the worked example
# exits 1 (its fuse sets end "Авар."), a design that passes 0, a file that is not a project 2
# with the reason on stderr.
# Usage: check_without_display.sh PROGRAM DATA_FOLDER
set -u
program="$1"
data="$2"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
expect() {
  local want="$1"
  shift
  local err status=0
  err=$("$program" --check "$@" 2>&1 >/dev/null) || status=$?
  [ "$status" -eq "$want" ] || { echo "FAIL: --check $* exited $status, not $want: $err"; exit 1; }
  echo "--check $*: $status ${err:+($err)}"
}
expect 1 "$data/example.zaryanka"
expect 0 "$data/passing.zaryanka"
expect 0 "$data/passing.zaryanka" --wind "6;12" --json
expect 2 "$data/passing.zaryanka" "$0"
out=$("$program" --check "$data/example.zaryanka" --wind 6)
grep -q "нагрузка ДЭГ: 185,06 кВт" <<<"$out" || { echo "FAIL: no diesel load of 185,06 кВт at 6 m/s"; exit 1; }
