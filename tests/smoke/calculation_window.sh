#!/usr/bin/env bash
# The real program on a virtual display: "РАСЧЁТ" opens from a verdict of a line window and of
# a fuse window, both reached from the modal distribution device window, and takes input
# there (its "Закрыть" closes it); it shows the calculation of the window it was opened from.
# Usage: calculation_window.sh PROGRAM X_WINDOWS PICTURES
source "$(dirname "$0")/real_x.sh" "$@"
program="$1"
X_WINDOWS="$2"
cd "$3" || exit 1

# The green pixels of the title of "РАСЧЁТ" (a longer title has more of them).
title_green() { colour_pixels "РАСЧЁТ" 8 8 500 30 "0 128 0"; }
title_shown() { [ "$(title_green)" -gt 50 ]; }
# "Закрыть" stands in the bottom right corner, 8 pixels in.
close_calculation() {
  local w="$1" WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$w" | grep -E '^(WIDTH|HEIGHT)=')"
  click "$w" $((WIDTH - 48)) $((HEIGHT - 19))
  wait_until 10 window_gone "^РАСЧЁТ$" || fail "Закрыть did not close РАСЧЁТ"
}

start_program "$program"
main=$(find_window "^Зарянка$") || fail "no schematic"
wait_colour "$main" 2 2 "0 153 153"
click "$main" 190 127 # "РУ"
ru=$(find_window "РАСПРЕДЕЛИТЕЛЬНОЕ") || fail "РУ did not open the distribution device window"
wait_colour "$ru" 2 2 "0 153 153"

click "$ru" 200 382 # "Линия 1"
line=$(find_window "^Линия 1$") || fail "Линия 1 did not open from the device window"
wait_colour "$line" 2 2 "239 239 239"
click "$line" 170 337 # the voltage loss verdict of f=const
calc=$(find_window "^РАСЧЁТ$") || fail "a click on the verdict did not open РАСЧЁТ"
wait_until 10 title_shown || fail "РАСЧЁТ shows no title"
line_title=$(title_green)
close_calculation "$calc"
click "$line" 690 544 # "Закрыть"
# No wire was chosen: the close says so in a box, which Enter closes.
box=$(find_window "^Information$" 10) || fail "no box about the lines not chosen"
xdotool windowfocus --sync "$box" key Return
wait_until 10 window_gone "^Линия 1$" || fail "the line window did not close"

click "$ru" 147 188 # "ПП4"
fuse=$(find_window "^Предохранители$") || fail "ПП4 did not open its fuse window"
wait_colour "$fuse" 2 2 "239 239 239"
click "$fuse" 548 314 # the verdict of the fourth condition
calc=$(find_window "^РАСЧЁТ$") || fail "a click on the fuse verdict did not open РАСЧЁТ"
wait_until 10 title_shown || fail "РАСЧЁТ shows no title"
# "Предохранители ПП4 и ПП5 (Линия 1, f=const)" is a longer title than "Линия 1, f=const".
fuse_subject() { [ "$(title_green)" -gt "$line_title" ]; }
wait_until 10 fuse_subject || fail "РАСЧЁТ still shows the line, not the fuse set"
close_calculation "$calc"
"$X_WINDOWS" close "Предохранители" >/dev/null || fail "the fuse window could not be asked to close"
# No fuse was chosen: its close says so in a box as well.
box=$(find_window "^Information$" 10) || fail "no box about the fuses not chosen"
xdotool windowfocus --sync "$box" key Return
wait_until 10 window_gone "^Предохранители$" || fail "the fuse window did not close"

click "$ru" 700 20 # "Закрыть"
wait_until 10 window_gone "РАСПРЕДЕЛИТЕЛЬНОЕ" || fail "Закрыть did not close the device window"
"$X_WINDOWS" close "Зарянка" >/dev/null || fail "the schematic could not be asked to close"
program_ends
status=$?
echo "program ended with status $status"
exit $status
