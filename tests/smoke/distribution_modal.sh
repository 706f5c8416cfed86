#!/usr/bin/env bash
# Drives the real program on a virtual X display: "РУ" on the schematic opens the modal
# distribution device window; a caption there opens a switchgear cell, which must take input
# while the device window is open; "ВЭУ 1" opens the turbine window, where a catalog choice
# made with the mouse and the keyboard must reach the program (the device window's
# "НЕ ВЫБ." mark of turbine 1 goes away); "Закрыть" closes the device window; the schematic
# then still takes clicks, and the program ends normally.
# Usage: distribution_modal.sh PROGRAM X_WINDOWS PICTURES
source "$(dirname "$0")/real_x.sh" "$@"
program="$1"
X_WINDOWS="$2"
cd "$3" || exit 1

focus_is() { [ "$(xdotool getwindowfocus)" = "$1" ]; }
shown_windows_are() { [ "$(shown_windows)" -eq "$1" ]; }
turbine1_not_chosen() { real_x_colour_is "$ru" 282 15 "255 255 255"; } # "НЕ ВЫБ." is white
turbine1_chosen() { ! turbine1_not_chosen; }

start_program "$program"
main=$(find_window "^Зарянка$") || fail "no schematic"
wait_colour "$main" 2 2 "0 153 153"
click "$main" 190 127 # "РУ"
ru=$(find_window "РАСПРЕДЕЛИТЕЛЬНОЕ") || fail "РУ did not open the distribution device window"
wait_colour "$ru" 2 2 "0 153 153"

# A cell opened from the modal window takes the input focus and keeps it when clicked.
click "$ru" 140 163 # "P4"
cell=$(find_window "^Ячейка №4$") || fail "P4 did not open cell 4"
wait_colour "$cell" 2 2 "240 240 240"
click "$cell" 200 200
wait_until 10 focus_is "$cell" || fail "cell 4 does not have the input focus"
"$X_WINDOWS" close "Ячейка №4" >/dev/null || fail "cell 4 could not be asked to close"
wait_until 10 window_gone "^Ячейка №4$" || fail "cell 4 could not be closed"

# A window with controls opened from the modal window takes mouse clicks and keys.
wait_until 10 turbine1_not_chosen || fail "turbine 1 is not marked НЕ ВЫБ."
click "$ru" 240 12 # "ВЭУ 1"
turbine=$(find_window "^ВЭУ  1$") || fail "ВЭУ 1 did not open the turbine window"
wait_colour "$turbine" 2 2 "239 239 239"
before=$(shown_windows)
click "$turbine" 100 34 # the catalog list: its popup opens
wait_until 10 shown_windows_are $((before + 1)) || fail "the catalog list did not open"
xdotool key Down Return
wait_until 10 shown_windows_are "$before" || fail "the catalog list did not close"
click "$turbine" 640 456 # "Закрыть"
wait_until 10 window_gone "^ВЭУ  1$" || fail "Закрыть did not close the turbine window"
wait_until 10 turbine1_chosen || fail "the catalog choice in the turbine window did not reach the program"

# "Закрыть" closes the device window; the schematic takes clicks again.
click "$ru" 700 20
wait_until 10 window_gone "РАСПРЕДЕЛИТЕЛЬНОЕ" || fail "Закрыть did not close the device window"
kill -0 "$pid" 2>/dev/null || fail "the program ended"
click "$main" 190 127
again=$(find_window "РАСПРЕДЕЛИТЕЛЬНОЕ") || fail "the schematic did not open the device window again"
wait_colour "$again" 2 2 "0 153 153"
click "$again" 700 20
wait_until 10 window_gone "РАСПРЕДЕЛИТЕЛЬНОЕ" || fail "Закрыть did not close the device window again"
"$X_WINDOWS" close "Зарянка" >/dev/null || fail "the schematic could not be asked to close"
# A turbine was chosen: the program asks whether to save. Tab goes from "Да" to "Нет".
question=$(find_window "^Сохранение проекта$") || fail "no question about the unsaved project"
xdotool windowfocus --sync "$question" key Tab space
program_ends
status=$?
echo "program ended with status $status"
exit $status
