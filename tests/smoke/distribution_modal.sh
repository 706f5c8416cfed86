#!/usr/bin/env bash
# Drives the real program on a virtual X display: "РУ" on the schematic opens the modal
# distribution device window; a caption there opens a switchgear cell, which must take input
# while the device window is open; "ВЭУ 1" opens the turbine window, where a catalog choice
# made with the mouse and the keyboard must reach the program (the device window's
# "НЕ ВЫБ." mark of turbine 1 goes away); "Закрыть" closes the device window; the schematic
# then still takes clicks, and the program ends normally.
set -u
program="$1"
xwin="$2"  # the tests' X client: closes windows, reads screen pixels
pictures="$3"
exec "$(dirname "$0")/virtual_display.sh" bash -c '
  program="$1"; closer="$2"; pixel="$2"; cd "$3" || exit 1
  fail() { echo "FAIL: $*"; kill $pid 2>/dev/null; exit 1; }
  find_window() { timeout 10 xdotool search --sync --onlyvisible --name "$1" | head -1; }
  # The colour of a client pixel of a window.
  colour_at() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    "$pixel" pixel $((X + $2)) $((Y + $3))
  }
  "$program" &
  pid=$!
  main=$(find_window "^Зарянка$") || fail "no schematic"
  [ -n "$main" ] || fail "no schematic"
  sleep 0.5
  xdotool mousemove --window "$main" 190 127 click 1          # "РУ"
  ru=$(find_window "РАСПРЕДЕЛИТЕЛЬНОЕ")
  [ -n "$ru" ] || fail "РУ did not open the distribution device window"
  sleep 0.5

  # A cell opened from the modal window takes the input focus and keeps it when clicked.
  xdotool mousemove --window "$ru" 140 163 click 1            # "P4"
  cell=$(find_window "^Ячейка №4$")
  [ -n "$cell" ] || fail "P4 did not open cell 4"
  sleep 0.3
  xdotool mousemove --window "$cell" 200 200 click 1
  sleep 0.3
  [ "$(xdotool getwindowfocus)" = "$cell" ] || fail "cell 4 does not have the input focus"
  "$closer" close "Ячейка №4" 5 >/dev/null || fail "cell 4 could not be closed"
  sleep 0.5

  # A window with controls opened from the modal window takes mouse clicks and keys.
  [ "$(colour_at "$ru" 282 15)" = "255 255 255" ] || fail "turbine 1 is not marked НЕ ВЫБ."
  xdotool mousemove --window "$ru" 240 12 click 1             # "ВЭУ 1"
  turbine=$(find_window "ВЭУ")
  [ -n "$turbine" ] || fail "ВЭУ 1 did not open the turbine window"
  sleep 0.5
  xdotool mousemove --window "$turbine" 100 34 click 1        # the catalog list
  sleep 0.5
  xdotool key Down Return
  sleep 0.5
  xdotool mousemove --window "$turbine" 640 456 click 1       # "Закрыть"
  sleep 1
  [ "$(colour_at "$ru" 282 15)" != "255 255 255" ] ||
    fail "the catalog choice in the turbine window did not reach the program"

  # "Закрыть" closes the device window; the schematic takes clicks again.
  xdotool mousemove --window "$ru" 700 20 click 1
  sleep 0.5
  [ -z "$(xdotool search --onlyvisible --name "РАСПРЕДЕЛИТЕЛЬНОЕ")" ] ||
    fail "Закрыть did not close the device window"
  kill -0 $pid 2>/dev/null || fail "the program ended"
  xdotool mousemove --window "$main" 190 127 click 1
  again=$(find_window "РАСПРЕДЕЛИТЕЛЬНОЕ")
  [ -n "$again" ] || fail "the schematic did not open the device window again"
  xdotool mousemove --window "$again" 700 20 click 1
  sleep 0.5
  "$closer" close "Зарянка" 10 >/dev/null || fail "the schematic could not be closed"
  for i in $(seq 1 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  kill -0 $pid 2>/dev/null && fail "the program did not end"
  wait $pid
  status=$?
  echo "program ended with status $status"
  exit $status
' distribution "$program" "$xwin" "$pictures"
