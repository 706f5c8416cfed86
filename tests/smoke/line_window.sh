#!/usr/bin/env bash
# The real program on a virtual display: "Линия 1" is opened from the schematic, a wire is
# chosen for both circuits of the line, a length typed and Enter pressed; the status turns
# green ("включена") and the plan's mark of line 1 goes away.
# Usage: line_window.sh PROGRAM X_WINDOWS PICTURES
source "$(dirname "$0")/real_x.sh" "$@"
program="$1"
X_WINDOWS="$2"
cd "$3" || exit 1

# Label53, the plan's mark of line 1: a white label behind black text.
line1_marked() { [ "$(colour_pixels "Зарянка" 225 425 30 10 "255 255 255")" -gt 100 ]; }
line1_unmarked() { ! line1_marked; }
# The status of the circuit whose controls start at x = $1: green text of "включена".
circuit_on() { [ "$(colour_pixels "Линия 1" $(($1 + 100)) 30 180 26 "0 128 0")" -ge 30 ]; }
shown_windows_are() { [ "$(shown_windows)" -eq "$1" ]; }

start_program "$program"
plan=$(find_window "^Зарянка$") || fail "no schematic"
wait_colour "$plan" 2 2 "0 153 153"
wait_until 10 line1_marked || fail "the plan does not mark line 1 at start"
click "$plan" 235 412 # the caption "Линия 1"
line=$(find_window "^Линия 1$") || fail "the line window did not open"
wait_colour "$line" 2 2 "239 239 239"
shown=$(shown_windows)
for left in 6 448; do
  # The phase list, then the neutral list: opened with the mouse and closed again, then A16,
  # the second entry, picked with the keys.
  for y in 207 249; do
    click "$line" $((left + 100)) $y
    wait_until 10 shown_windows_are $((shown + 1)) || fail "the wire list at $left,$y did not open"
    xdotool key Escape
    wait_until 10 shown_windows_are "$shown" || fail "the wire list at $left,$y did not close"
    xdotool key Down Down
  done
  click "$line" $((left + 250)) 110 # the length
  xdotool type --delay 50 "500"
  xdotool key Return
  wait_until 10 circuit_on "$left" || fail "the status of the circuit at $left is not green"
done
echo "both circuits on"
click "$line" 690 544 # "Закрыть"
wait_until 10 window_gone "^Линия 1$" || fail "the line window did not close"
wait_until 10 line1_unmarked || fail "the plan still marks line 1"
echo PASS
