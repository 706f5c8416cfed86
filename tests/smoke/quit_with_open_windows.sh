#!/usr/bin/env bash
# Starts the real program on a virtual display, opens the two turbine windows and the diesel
# set window from the schematic with nothing chosen, and closes the schematic. The program
# must end at once with status 0 and show no other window (no "не выбрана" box) on the way.
set -u
program="$1"
xwin="$2"
pictures="$3"
exec "$(dirname "$0")/virtual_display.sh" bash -c '
  program="$1"; xwin="$2"
  cd "$3" || exit 1
  "$program" &
  pid=$!
  fail() { echo "$1"; kill $pid 2>/dev/null; exit 1; }
  "$xwin" wait "Зарянка" 30 || fail "the schematic did not appear"
  sleep 0.5
  # The captions "ВЭУ 1", "ВЭУ 2" and "ДЭГ" at their client positions (plus a few pixels).
  "$xwin" click "Зарянка" 128 20 && "$xwin" wait "ВЭУ  1" 10 || fail "turbine 1 window did not open"
  "$xwin" click "Зарянка" 128 101 && "$xwin" wait "ВЭУ  2" 10 || fail "turbine 2 window did not open"
  "$xwin" click "Зарянка" 78 221 && "$xwin" wait "ДЭГ" 10 || fail "diesel set window did not open"
  sleep 0.3
  known=$("$xwin" list | sort)
  "$xwin" close "Зарянка" || fail "could not ask the schematic to close"
  unexpected=""
  for i in $(seq 1 100); do
    kill -0 $pid 2>/dev/null || break
    now=$("$xwin" list 2>/dev/null | sort)
    extra=$(comm -13 <(echo "$known") <(echo "$now"))
    [ -n "$extra" ] && unexpected="$unexpected$extra "
    sleep 0.05
  done
  kill -0 $pid 2>/dev/null && fail "the program did not end (windows shown: $("$xwin" list | tr "\n" " "))"
  wait $pid
  status=$?
  echo "program ended with status $status"
  [ -n "$unexpected" ] && { echo "windows that appeared while quitting: $unexpected"; exit 1; }
  exit $status
' quit "$program" "$xwin" "$pictures"
