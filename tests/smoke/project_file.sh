#!/usr/bin/env bash
# A project saved through the file dialog opens again at start: the real program loads the
# example, the wind goes to 6,0 m/s (the diesel load readout Label8 shows "185,06 кВт"), Ctrl+S
# saves it under a name typed without the extension, the schematic closes without asking, and
# `zaryanka FILE` shows the same readout; closing it then asks nothing either. The title follows
# the document: "Зарянка" until the save, "lesson — Зарянка" after it and once opened,
# "*lesson — Зарянка" after a change, and "lesson — Зарянка" again once saved.
# Usage: project_file.sh PROGRAM X_WINDOWS PICTURES
source "$(dirname "$0")/real_x.sh" "$@"
program="$1"
X_WINDOWS="$2"
cd "$3" || exit 1
# The dialog starts in the home folder: a folder of the test's own.
HOME=$(mktemp -d)
export HOME
trap 'real_x_end; rm -rf "$HOME"' EXIT

# The diesel load readout Label8 at 7, 137: its text's dark pixels.
readout() { dark_pixels "${1:-Зарянка}" 7 137 70 16; }

start_program "$program"
plan=$(find_window "^Зарянка$") || fail "no schematic"
wait_colour "$plan" 2 2 "0 153 153"
at_start=$(readout)
click "$plan" 532 16 # "Пр. проекта"
# The focus is on the slider: 60 steps of 0,1 m/s.
xdotool windowfocus --sync "$plan" key --delay 5 --repeat 60 Right
changed() { [ "$(readout)" != "$at_start" ]; }
wait_until 10 changed || fail "the diesel load readout did not change at 6 m/s"
settled_readout() { local a b; a=$(readout); b=$(readout); [ "$a" = "$b" ] && echo "$a"; }
saved=$(wait_until 5 settled_readout) || fail "the readout does not settle"

xdotool windowfocus --sync "$plan" key ctrl+s
dialog=$(find_window "^Сохранить проект$") || fail "Ctrl+S opened no file dialog"
# The name box has the focus with the suggested name in it.
xdotool windowfocus --sync "$dialog" key ctrl+a type --delay 20 "lesson"
xdotool key Return
saved_file() { [ -s "$HOME/lesson.zaryanka" ]; }
wait_until 10 saved_file || fail "no $HOME/lesson.zaryanka after the dialog: $(ls -A "$HOME")"
grep -q '"format": "zaryanka-project"' "$HOME/lesson.zaryanka" || fail "the file is not a project"
titled="lesson — Зарянка"
find_window "^$titled$" 10 >/dev/null || fail "after the save the title is not «$titled»: $("$X_WINDOWS" list)"

"$X_WINDOWS" close "$titled" >/dev/null || fail "the schematic could not be asked to close"
program_ends || fail "the program ended with a failure"

start_program "$program" "$HOME/lesson.zaryanka"
plan=$(find_window "^$titled$") || fail "no schematic titled «$titled» with the project: $("$X_WINDOWS" list)"
wait_colour "$plan" 2 2 "0 153 153"
same() { [ "$(readout "$titled")" = "$saved" ]; }
wait_until 10 same || fail "the opened project shows $(readout "$titled") dark pixels in Label8, the saved one $saved"
window_gone "^Error$" || fail "opening the saved project raised an error box"
# A change marks the title; a save takes the mark away.
xdotool windowfocus --sync "$plan" key Right
find_window "^\\*$titled$" 10 >/dev/null || fail "a change left the title unmarked: $("$X_WINDOWS" list)"
xdotool windowfocus --sync "$plan" key Left
find_window "^$titled$" 10 >/dev/null || fail "the change taken back left the mark: $("$X_WINDOWS" list)"
xdotool windowfocus --sync "$plan" key Right
find_window "^\\*$titled$" 10 >/dev/null || fail "the second change left the title unmarked"
xdotool windowfocus --sync "$plan" key ctrl+s
find_window "^$titled$" 10 >/dev/null || fail "the save left the mark: $("$X_WINDOWS" list)"
"$X_WINDOWS" close "$titled" >/dev/null || fail "the schematic could not be asked to close"
program_ends || fail "the program ended with a failure"
echo "saved and opened: Label8 shows the same $saved dark pixels"
