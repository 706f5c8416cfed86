#!/usr/bin/env bash
# `zaryanka FILE` at start with what is not a project file, and with a project whose name is
# not valid UTF-8. A pipe with no writer gets the one error box while the schematic stays up
# and answers (it closes, the program ends with 0); reading it would have blocked the program
# before its first box. The worked example copied under a cp1251 name ("Про.zaryanka") opens:
# the diesel load readout Label8 changes from what it shows at start, and no error box comes.
# Usage: project_file_names.sh PROGRAM X_WINDOWS PICTURES EXAMPLE_FILE
source "$(dirname "$0")/real_x.sh" "$@"
program="$1"
X_WINDOWS="$2"
example="$4"
cd "$3" || exit 1
files=$(mktemp -d)
trap 'real_x_end; rm -rf "$files"' EXIT

# The schematic is "Зарянка" until a project is opened, then "name — Зарянка".
title="Зарянка"
# The diesel load readout Label8 at 7, 137: its text's dark pixels.
readout() { dark_pixels "$title" 7 137 70 16; }
close_program() {
  "$X_WINDOWS" close "$title" >/dev/null || fail "the schematic could not be asked to close"
  program_ends || fail "the program ended with a failure"
}

start_program "$program"
plan=$(find_window "^Зарянка$") || fail "no schematic"
wait_colour "$plan" 2 2 "0 153 153"
at_start=$(readout)
close_program

mkfifo "$files/канал.zaryanka"
start_program "$program" "$files/канал.zaryanka"
box=$(find_window "^Error$") || fail "no error box for a pipe given at start"
xdotool windowfocus --sync "$box" key Return
wait_until 10 window_gone "^Error$" || fail "the error box did not close"
close_program
echo "a pipe at start: one error box, then the program closed as usual"

cp1251="$files/"$'\xcf\xf0\xee'".zaryanka"
cp "$example" "$cp1251"
start_program "$program" "$cp1251"
plan=$(find_window "Зарянка$") || fail "no schematic with the project"
opened_title() { "$X_WINDOWS" list | grep -q ' — Зарянка$'; }
wait_until 10 opened_title || fail "the schematic's title does not name the project: $("$X_WINDOWS" list)"
title=$("$X_WINDOWS" list | grep -m1 ' — Зарянка$')
wait_colour "$plan" 2 2 "0 153 153"
opened() { [ "$(readout)" != "$at_start" ]; }
wait_until 10 opened || fail "the project under a cp1251 name did not open: Label8 as at start"
window_gone "^Error$" || fail "opening the project under a cp1251 name raised an error box"
close_program
echo "a cp1251 name at start: the project opened"
