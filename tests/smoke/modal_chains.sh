#!/usr/bin/env bash
# On a real X server, with the modal distribution device window "РУ" up all the time: windows
# two steps away from it must take input too. "Теплица" -> "(Ячейка №5)": a knob click under
# automatic control raises its Information box, and "Закрыть" closes the cell;
# "Промышленный сектор" -> "Цех" -> "Закрыть" closes the workshop; "Линия 1" takes a length
# and its "Закрыть" (with the circuit incomplete) raises "Линия не выбрана", after which its
# fuse windows refresh silently; "ПП4" then opens the fuse window, whose "Закрыть" raises
# "Предохранители не выбраны". "РУ" stays shown throughout.
set -u
program="$1"
xwin="$2"
pictures="$3"
exec "$(dirname "$0")/virtual_display.sh" bash -c '
  program="$1"; xwin="$2"; cd "$3" || exit 1
  "$program" &
  pid=$!
  trap "kill $pid 2>/dev/null" EXIT
  fail() { echo "FAIL: $*"; "$xwin" list | sed "s/^/  shown: /"; exit 1; }
  shown() { "$xwin" list | grep -qx -F "$1"; }
  # Waits until a window with exactly this title is shown (or, with "gone", is not).
  wait_shown() { for _ in $(seq 1 100); do shown "$1" && return 0; sleep 0.1; done; return 1; }
  wait_gone() { for _ in $(seq 1 100); do shown "$1" || return 0; sleep 0.1; done; return 1; }
  id_of() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1; }
  click() { xdotool mousemove --window "$(id_of "$1")" "$2" "$3" click 1; }
  ru="РАСПРЕДЕЛИТЕЛЬНОЕ УСТРОЙСТВО."
  # The one Information box: it must come, and it goes with Return.
  box_then_dismiss() {
    wait_shown Information || fail "$1: no Information box"
    xdotool windowfocus --sync "$(id_of Information)" key Return
    wait_gone Information || fail "$1: the Information box did not go"
  }
  ru_still_up() { shown "$ru" || fail "РУ went away ($1)"; }

  "$xwin" wait "Зарянка" 30 >/dev/null || fail "no schematic"
  click "Зарянка" 190 127                                  # "РУ"
  wait_shown "$ru" || fail "РУ did not open"

  # РУ -> Теплица -> (Ячейка №5)
  click "$ru" 280 502                                      # "Теплица"
  wait_shown "ТЕПЛИЧНЫЙ КОМПЛЕКС" || fail "Теплица did not open the greenhouse window"
  click "ТЕПЛИЧНЫЙ КОМПЛЕКС" 620 10                        # "(Ячейка №5)"
  wait_shown "Ячейка №5" || fail "(Ячейка №5) did not open cell 5"
  click "Ячейка №5" 289 59                                 # a knob, under automatic control
  box_then_dismiss "the knob of cell 5"
  click "Ячейка №5" 565 496                                # "Закрыть"
  wait_gone "Ячейка №5" || fail "Закрыть did not close cell 5"
  ru_still_up "after cell 5"
  "$xwin" close "ТЕПЛИЧНЫЙ КОМПЛЕКС" >/dev/null
  wait_gone "ТЕПЛИЧНЫЙ КОМПЛЕКС" || fail "the greenhouse window did not close"

  # РУ -> Промышленный сектор -> Цех
  click "$ru" 130 502                                      # "Промышленный сектор"
  wait_shown "ПРОМЫШЛЕННЫЙ СЕКТОР" || fail "Промышленный сектор did not open the hub"
  click "ПРОМЫШЛЕННЫЙ СЕКТОР" 575 80                       # "Цех"
  wait_shown "ЦЕХ." || fail "Цех did not open the workshop"
  click "ЦЕХ." 692 496                                     # "Закрыть"
  wait_gone "ЦЕХ." || fail "Закрыть did not close the workshop"
  ru_still_up "after the workshop"
  click "ПРОМЫШЛЕННЫЙ СЕКТОР" 692 496                      # "Закрыть"
  wait_gone "ПРОМЫШЛЕННЫЙ СЕКТОР" || fail "Закрыть did not close the hub"

  # РУ -> Линия 1, then its fuse window
  click "$ru" 200 380                                      # "Линия 1"
  wait_shown "Линия 1" || fail "Линия 1 did not open the line window"
  click "Линия 1" 690 544                                  # "Закрыть"
  box_then_dismiss "Закрыть of an incomplete line"
  wait_gone "Линия 1" || fail "Закрыть did not close the line window"
  ru_still_up "after the line window"
  click "$ru" 146 189                                      # "ПП4"
  wait_shown "Предохранители" || fail "ПП4 did not open the fuse window"
  click "Предохранители" 689 544                           # "Закрыть"
  box_then_dismiss "Закрыть of a fuse window without a fuse"
  wait_gone "Предохранители" || fail "Закрыть did not close the fuse window"
  ru_still_up "after the fuse window"

  click "$ru" 700 20                                       # "Закрыть" of РУ
  wait_gone "$ru" || fail "РУ did not close"
  "$xwin" close "Зарянка" >/dev/null
  for _ in $(seq 1 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  kill -0 $pid 2>/dev/null && fail "the program did not end"
  wait $pid
  status=$?
  echo "program ended with status $status"
  exit $status
' modal_chains "$program" "$xwin" "$pictures"
