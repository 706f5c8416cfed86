#!/usr/bin/env bash
# On a real X server: opens cell 7 from the schematic (through the residential sector
# window), switches it to manual control, throws its knife switch (the schematic's "Отк."
# mark appears, then goes again) and presses its starter (the voltmeter reads 380).
set -u
program="$1"
counter="$2"
pictures="$3"
exec "$(dirname "$0")/virtual_display.sh" bash -c '
  program="$1"; count="$2"; cd "$3" || exit 1
  "$program" &
  pid=$!
  trap "kill $pid 2>/dev/null" EXIT
  fail() { echo "FAIL: $*"; exit 1; }
  wait_for() { for i in $(seq 1 100); do w=$(xdotool search --name "^$1\$" 2>/dev/null | head -1); [ -n "$w" ] && { echo $w; return 0; }; sleep 0.1; done; return 1; }
  click() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep 0.4; }
  main=$(wait_for "Зарянка") || fail "no schematic"
  sleep 0.5
  click "$main" 380 40                      # "Жилой сектор"
  home=$(wait_for "ЖИЛОЙ СЕКТОР") || fail "no residential window"
  sleep 0.3
  click "$home" 640 262                     # "(Ячейка №7)"
  cell=$(wait_for "Ячейка №7") || fail "cell 7 did not open"
  sleep 0.3
  # Without a window manager the windows open centred over the schematic: move them off it.
  xdotool windowmove "$home" 0 0; xdotool windowmove "$cell" 0 560; sleep 0.5
  mark_before=$("$count" dark "Зарянка" 569 53 24 12)
  volts_before=$("$count" dark "Ячейка №7" 47 75 40 20)
  click "$cell" 63 413                      # Shape8: manual control
  click "$cell" 289 59                      # the upper knob: Р10 opens
  sleep 0.3
  mark_open=$("$count" dark "Зарянка" 569 53 24 12)
  click "$cell" 289 165                     # the lower knob: Р10 closes
  sleep 0.3
  mark_closed=$("$count" dark "Зарянка" 569 53 24 12)
  click "$cell" 282 336                     # Shape3: КМ10 on
  sleep 0.3
  volts_after=$("$count" dark "Ячейка №7" 47 75 40 20)
  echo "mark: $mark_before -> $mark_open -> $mark_closed; voltmeter: $volts_before -> $volts_after"
  [ "$mark_open" -gt "$mark_before" ] || fail "the schematic did not show Label45"
  [ "$mark_closed" -eq "$mark_before" ] || fail "the schematic kept Label45"
  [ "$volts_after" -gt "$volts_before" ] || fail "the voltmeter did not change"
  echo PASS
' cells "$program" "$counter" "$pictures"
