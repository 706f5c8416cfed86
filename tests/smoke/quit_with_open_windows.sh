#!/usr/bin/env bash
# Starts the real program on a virtual display, opens the two turbine windows and the diesel
# set window from the schematic with nothing chosen, and closes the schematic. The program
# must end at once with status 0 and show no other window (no "не выбрана" box) on the way.
# Usage: quit_with_open_windows.sh PROGRAM X_WINDOWS PICTURES
source "$(dirname "$0")/real_x.sh" "$@"
program="$1"
X_WINDOWS="$2"
cd "$3" || exit 1

start_program "$program"
plan=$(find_window "^Зарянка$") || fail "the schematic did not appear"
wait_colour "$plan" 2 2 "0 153 153"
# The captions "ВЭУ 1", "ВЭУ 2" and "ДЭГ" at their client positions (plus a few pixels).
"$X_WINDOWS" click "Зарянка" 128 20 && find_window "^ВЭУ  1$" >/dev/null ||
  fail "turbine 1 window did not open"
"$X_WINDOWS" click "Зарянка" 128 101 && find_window "^ВЭУ  2$" >/dev/null ||
  fail "turbine 2 window did not open"
"$X_WINDOWS" click "Зарянка" 78 221 && find_window "^ДЭГ$" >/dev/null ||
  fail "diesel set window did not open"
known=$("$X_WINDOWS" list | sort)
"$X_WINDOWS" close "Зарянка" || fail "could not ask the schematic to close"
unexpected=""
for ((i = 0; i < 200; ++i)); do
  kill -0 "$pid" 2>/dev/null || break
  extra=$(comm -13 <(echo "$known") <("$X_WINDOWS" list 2>/dev/null | sort))
  [ -n "$extra" ] && unexpected="$unexpected$extra "
  sleep 0.05
done
program_ends 1 || status=$?
echo "program ended with status ${status:-0}"
[ -z "$unexpected" ] || fail "windows that appeared while quitting: $unexpected"
exit "${status:-0}"
