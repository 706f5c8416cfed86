#!/usr/bin/env bash
# The worked example's path on the real program with the keyboard alone, not one mouse event:
# from the schematic both turbines and the diesel set are chosen (each window opened from its
# caption, a model picked in its list, the window closed), the project saved under a name
# (Ctrl+S), the example loaded ("Пр. проекта"), "РУ" opened, from it cell 1 switched to manual
# control and its starter switched on, the cell and "РУ" closed, "Линия 1" opened, the
# automatic choice of its f=const circuit ticked off and a thinner wire taken in its list, the
# window closed and the project saved again. Each save is read back: what every step changed
# is in the program's own file.
# Usage: keyboard_example.sh PROGRAM X_WINDOWS PICTURES
source "$(dirname "$0")/real_x.sh" "$@"
program="$1"
X_WINDOWS="$2"
cd "$3" || exit 1
# The save dialog starts in the home folder: a folder of the test's own.
HOME=$(mktemp -d)
export HOME
trap 'real_x_end; rm -rf "$HOME"' EXIT
saved="$HOME/keys.zaryanka"

# The schematic's Tab stops from its first focus, the wind slider, in its reading order
# (the hidden "Задание" button takes no place).
declare -A plan_stop=([slider]=0 [turbine1]=1 [example]=5 [turbine2]=12 [distribution]=14
  [diesel]=17 [line1]=25)
at_stop=slider
# Keys to the window that has the input focus; each call first gives the focus to that window
# (a focus request, no pointer event).
keys() {
  local w="$1"
  shift
  xdotool windowfocus --sync "$w" key --delay 30 "$@"
}
# From the stop the plan's focus is on to another, by Tab or Shift+Tab.
plan_tab_to() {
  local steps=$((plan_stop[$1] - plan_stop[$at_stop]))
  at_stop="$1"
  if ((steps > 0)); then
    keys "$plan" --repeat "$steps" Tab
  elif ((steps < 0)); then
    keys "$plan" --repeat $((-steps)) shift+Tab
  fi
}
opened() { find_window "^$1\$" 10 || fail "«$1» did not open: $("$X_WINDOWS" list)"; }
closed() { wait_until 10 window_gone "^$1\$" || fail "«$1» did not close"; }
# What the saved project holds at a path of keys and list places, e.g. turbines.0.chosen.
saved_value() {
  python3 - "$saved" "$1" <<'PY'
import json, sys
value = json.load(open(sys.argv[1], encoding="utf-8"))
for key in sys.argv[2].split("."):
    value = value[int(key)] if key.isdigit() else value[key]
print(json.dumps(value))
PY
}
expect() { # PATH VALUE
  local got
  got=$(saved_value "$1") || fail "the saved project has no $1"
  [ "$got" = "$2" ] || fail "the saved project has $1 = $got, not $2"
}
# A source window's list: opened with Alt+Down, two steps down, Return takes the model; the
# focus stays on the list, and Shift+Tab goes round from it to "Закрыть", the last stop.
shown_windows_are() { [ "$(shown_windows)" -eq "$1" ]; }
pick_in_list() { # WINDOW
  local shown
  shown=$(shown_windows)
  keys "$1" alt+Down
  wait_until 10 shown_windows_are $((shown + 1)) || fail "the list did not open"
  xdotool key --delay 30 Down Down Return
  wait_until 10 shown_windows_are "$shown" || fail "the list did not close"
}
choose_source() { # TITLE
  local w
  w=$(opened "$1")
  wait_colour "$w" 2 2 "239 239 239"
  pick_in_list "$w"
  keys "$w" shift+Tab space
  closed "$1"
}

start_program "$program"
plan=$(find_window "^Зарянка$") || fail "no schematic"
wait_colour "$plan" 2 2 "0 153 153"

plan_tab_to turbine1
keys "$plan" Return
choose_source "ВЭУ  1"
plan_tab_to turbine2
keys "$plan" space
choose_source "ВЭУ  2"
plan_tab_to diesel
keys "$plan" Return
w=$(opened "ДЭГ")
wait_colour "$w" 2 2 "239 239 239"
# This window gives "Закрыть" the focus when it opens and once a model is taken; Tab goes
# round from it to the list.
keys "$w" Tab
pick_in_list "$w"
keys "$w" space
closed "ДЭГ"

keys "$plan" ctrl+s
dialog=$(opened "Сохранить проект")
keys "$dialog" ctrl+a
xdotool type --delay 20 "keys"
xdotool key Return
saved_file() { [ -s "$saved" ]; }
wait_until 10 saved_file || fail "no $saved after the dialog: $(ls -A "$HOME")"
find_window "^keys — Зарянка$" 10 >/dev/null || fail "the save did not name the schematic"
for source in turbines.0 turbines.1 diesel; do
  expect "$source.chosen" true
  expect "$source.model" 2
done
expect exampleLoaded false
echo "sources chosen by keys"

plan_tab_to example
keys "$plan" space
changed_title() { find_window "^\\*keys — Зарянка$" 1 >/dev/null; }
wait_until 10 changed_title || fail "loading the example left the title unmarked"
at_stop=slider # the example gives the wind slider the focus

plan_tab_to distribution
keys "$plan" Return
ru=$(opened "РАСПРЕДЕЛИТЕЛЬНОЕ УСТРОЙСТВО\\.")
wait_colour "$ru" 2 2 "0 153 153"
# From its first focus, the wind slider, round by "Закрыть" to "ВЭУ 1", "P1" and "(Яч. №1)".
keys "$ru" --repeat 4 Tab
keys "$ru" Return
cell=$(opened "Ячейка №1")
wait_colour "$cell" 2 2 "240 240 240"
# "Закрыть" has the first focus; then the mode buttons, the switch handle and the starter.
keys "$cell" Tab Tab space      # manual control
keys "$cell" Tab Tab Tab space  # the starter's start button
keys "$cell" shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab space # "Закрыть"
closed "Ячейка №1"
# Back in "РУ" on "(Яч. №1)": Shift+Tab back by "P1" and "ВЭУ 1" to "Закрыть".
keys "$ru" --repeat 3 shift+Tab
keys "$ru" space
closed "РАСПРЕДЕЛИТЕЛЬНОЕ УСТРОЙСТВО\\."

plan_tab_to line1
keys "$plan" Return
line=$(opened "Линия 1")
wait_colour "$line" 2 2 "239 239 239"
# Length, cos, the automatic choice (ticked off), the wire list (one step up: thinner).
keys "$line" Tab Tab space Tab Up
keys "$line" --repeat 4 shift+Tab
keys "$line" space
closed "Линия 1"

keys "$plan" ctrl+s
saved_again() { find_window "^keys — Зарянка$" 1 >/dev/null; }
wait_until 10 saved_again || fail "the second save left the title marked: $("$X_WINDOWS" list)"
expect exampleLoaded true
expect cells.0.manualControl true
expect cells.0.starterOn true
expect lines.0.const.autoSelect false
expect lines.0.const.phaseWire 3
"$X_WINDOWS" close "keys — Зарянка" >/dev/null || fail "the schematic could not be asked to close"
program_ends || fail "the program ended with a failure"
echo "the worked example's path by keys alone"
