#!/usr/bin/env bash
# On a real X server, with the modal distribution device window "РУ" up all the time: windows
# two steps away from it take input too. "Теплица" -> "(Ячейка №5)": a knob click under
# automatic control raises the cell's Information box ("Переключите сначало ячейку на…"), and
# the cell's "Закрыть" closes it; the same for "ДЭГ" -> "(Ячейка №3)"; "Промышленный сектор"
# -> "Цех" -> "Закрыть" closes the workshop; "Линия 1" -> "Закрыть" with its circuits
# incomplete raises "Линия не выбрана" and closes the line window, whose close refreshes its
# fuse windows silently; then "ПП4" opens the fuse window of that line, whose "Закрыть"
# raises "Предохранители не выбраны" and closes it. "РУ" stays shown throughout.
# Usage: modal_chains.sh PROGRAM X_WINDOWS PICTURES
source "$(dirname "$0")/real_x.sh" "$@"
program="$1"
X_WINDOWS="$2"
cd "$3" || exit 1

ru_title="^РАСПРЕДЕЛИТЕЛЬНОЕ УСТРОЙСТВО\.$"
ru_still_up() { window_gone "$ru_title" && fail "РУ went away ($1)"; }
# One Information box comes (the click reached the window), and Return takes it away.
box_then_return() {
  local box
  box=$(find_window "^Information$" 10) || fail "$1: no Information box"
  xdotool windowfocus --sync "$box" key Return
  wait_until 10 window_gone "^Information$" || fail "$1: the Information box stayed"
}
# A window with exactly this title, shown and painted (a client pixel in its background colour).
opened() {
  local w
  w=$(find_window "^$1\$" 10) || return 1
  wait_until 20 real_x_colour_is "$w" 2 2 "$2" >/dev/null || return 1
  echo "$w"
}
grey="240 240 240"
teal="0 153 153"

start_program "$program"
main=$(opened "Зарянка" "$teal") || fail "no schematic"
click "$main" 190 127 # "РУ"
ru=$(opened "РАСПРЕДЕЛИТЕЛЬНОЕ УСТРОЙСТВО\." "$teal") || fail "РУ did not open"

# РУ -> Теплица -> (Ячейка №5)
click "$ru" 280 502 # "Теплица"
greenhouse=$(find_window "^ТЕПЛИЧНЫЙ КОМПЛЕКС$" 10) || fail "Теплица did not open the greenhouse window"
click "$greenhouse" 620 10 # "(Ячейка №5)"
cell=$(opened "Ячейка №5" "$grey") || fail "(Ячейка №5) did not open cell 5"
click "$cell" 289 59 # a knob, under automatic control
box_then_return "the knob of cell 5"
click "$cell" 565 496 # "Закрыть"
wait_until 10 window_gone "^Ячейка №5$" || fail "Закрыть did not close cell 5"
ru_still_up "after cell 5"
"$X_WINDOWS" close "ТЕПЛИЧНЫЙ КОМПЛЕКС" >/dev/null
wait_until 10 window_gone "^ТЕПЛИЧНЫЙ КОМПЛЕКС$" || fail "the greenhouse window did not close"

# РУ -> ДЭГ -> (Ячейка №3)
click "$ru" 75 270 # "ДЭГ"
diesel=$(find_window "^ДЭГ$" 10) || fail "ДЭГ did not open the diesel set window"
click "$diesel" 625 185 # "(Ячейка №3)"
cell=$(opened "Ячейка №3" "$grey") || fail "(Ячейка №3) did not open cell 3"
click "$cell" 289 59 # the knob, under automatic control
box_then_return "the knob of cell 3"
click "$cell" 384 496 # "Закрыть"
wait_until 10 window_gone "^Ячейка №3$" || fail "Закрыть did not close cell 3"
click "$diesel" 641 456 # "Закрыть", no set chosen
box_then_return "Закрыть of the diesel set window without a set"
wait_until 10 window_gone "^ДЭГ$" || fail "Закрыть did not close the diesel set window"
ru_still_up "after the diesel set window"

# РУ -> Промышленный сектор -> Цех
click "$ru" 130 502 # "Промышленный сектор"
hub=$(find_window "^ПРОМЫШЛЕННЫЙ СЕКТОР$" 10) || fail "Промышленный сектор did not open the hub"
click "$hub" 575 80 # "Цех"
workshop=$(find_window "^ЦЕХ\.$" 10) || fail "Цех did not open the workshop"
click "$workshop" 692 496 # "Закрыть"
wait_until 10 window_gone "^ЦЕХ\.$" || fail "Закрыть did not close the workshop"
ru_still_up "after the workshop"
click "$hub" 692 496 # "Закрыть"
wait_until 10 window_gone "^ПРОМЫШЛЕННЫЙ СЕКТОР$" || fail "Закрыть did not close the hub"

# РУ -> Линия 1, then its fuse window ПП4
click "$ru" 200 380 # "Линия 1"
line=$(find_window "^Линия 1$" 10) || fail "Линия 1 did not open the line window"
click "$line" 689 544 # "Закрыть", both circuits incomplete
box_then_return "Закрыть of an incomplete line"
wait_until 10 window_gone "^Линия 1$" || fail "Закрыть did not close the line window"
ru_still_up "after the line window"
click "$ru" 146 189 # "ПП4"
fuse=$(find_window "^Предохранители$" 10) || fail "ПП4 did not open the fuse window"
click "$fuse" 689 544 # "Закрыть", no fuse chosen
box_then_return "Закрыть of a fuse window without a fuse"
wait_until 10 window_gone "^Предохранители$" || fail "Закрыть did not close the fuse window"
ru_still_up "after the fuse window"

click "$ru" 700 20 # "Закрыть" of РУ
wait_until 10 window_gone "$ru_title" || fail "РУ did not close"
"$X_WINDOWS" close "Зарянка" >/dev/null
program_ends 10
status=$?
echo "program ended with status $status"
exit "$status"
