#!/usr/bin/env bash
# On a real X server: opens cell 7 from the schematic (through the residential sector
# window), switches it to manual control, throws its knife switch (the schematic's "Отк."
# mark appears, then goes again) and presses its starter (the voltmeter reads 380).
# Usage: cell_from_schematic.sh PROGRAM X_WINDOWS PICTURES
source "$(dirname "$0")/real_x.sh" "$@"
program="$1"
X_WINDOWS="$2"
cd "$3" || exit 1

mark() { dark_pixels "Зарянка" 569 53 24 12; }   # where Label45 shows "Отк."
volts() { dark_pixels "Ячейка №7" 47 75 40 20; } # the voltmeter's reading
mark_is() { [ "$(mark)" "$1" "$2" ]; }
volts_is() { [ "$(volts)" "$1" "$2" ]; }

start_program "$program"
main=$(find_window "^Зарянка$") || fail "no schematic"
wait_colour "$main" 2 2 "0 153 153"
mark_before=$(mark)
click "$main" 380 40 # "Жилой сектор"
home=$(find_window "^ЖИЛОЙ СЕКТОР$") || fail "no residential window"
wait_colour "$home" 2 2 "239 239 239"
click "$home" 640 262 # "(Ячейка №7)"
cell=$(find_window "^Ячейка №7$") || fail "cell 7 did not open"
wait_colour "$cell" 2 2 "240 240 240"
# Without a window manager the windows open centred over the schematic: move them off it, and
# wait until the schematic has drawn again what they covered.
xdotool windowmove --sync "$home" 0 0
xdotool windowmove --sync "$cell" 0 560
wait_until 10 mark_is -eq "$mark_before" || fail "the schematic did not draw its uncovered part"
volts_before=$(volts)

click "$cell" 63 413 # Shape8: manual control
click "$cell" 289 59 # the upper knob: Р10 opens
wait_until 10 mark_is -gt "$mark_before" || fail "the schematic did not show Label45"
mark_open=$(mark)
click "$cell" 289 165 # the lower knob: Р10 closes
wait_until 10 mark_is -eq "$mark_before" || fail "the schematic kept Label45"
click "$cell" 282 336 # Shape3: КМ10 on
wait_until 10 volts_is -gt "$volts_before" || fail "the voltmeter did not change"
echo "mark: $mark_before -> $mark_open -> $mark_before; voltmeter: $volts_before -> $(volts)"
echo PASS
