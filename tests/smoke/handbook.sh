#!/usr/bin/env bash
# On a real X server: F1 opens the handbook at the section of the window it is pressed in —
# the schematic, a line window, a cell window, and the distribution device while it is shown
# modally, where the handbook must still take clicks ("Содержание" turns its page). Then the
# installed copy (cmake --install into a new prefix) finds its own handbook and opens it
# there without a network. The handbook's title names the page it shows.
# Usage: handbook.sh PROGRAM X_WINDOWS PICTURES BUILD_FOLDER
source "$(dirname "$0")/real_x.sh" "$@"
program="$1"
X_WINDOWS="$2"
cd "$3" || exit 1
build="$4"
prefix=$(mktemp -d)
trap 'real_x_end; rm -rf "$prefix"' EXIT

# Without a window manager every window opens centred, over the plan: a window done with is
# moved aside, off the screen's right edge, where it stays shown.
aside() { xdotool windowmove --sync "$1" 1275 0; }
# F1 goes to the window that has the focus: the one shown last (the program activates what it
# shows), so each press follows the opening of its window.
handbook_at() { # handbook_at PAGE-TITLE: waits for the handbook showing that page
  find_window "^Справка — $1\$" 10
}

start_program "$program"
plan=$(find_window "^Зарянка$") || fail "no schematic"
wait_colour "$plan" 2 2 "0 153 153"
xdotool key F1
book=$(handbook_at "План посёлка") || fail "F1 in the schematic: no handbook at «План посёлка»"
wait_colour "$book" 2 2 "239 239 239"
aside "$book"
echo "schematic: $(xdotool getwindowname "$book")"

click "$plan" 235 412 # "Линия 1"
line=$(find_window "^Линия 1$") || fail "the line window did not open"
wait_colour "$line" 2 2 "239 239 239"
xdotool key F1
handbook_at "Линии" >/dev/null || fail "F1 in «Линия 1»: the handbook shows $(xdotool getwindowname "$book")"
aside "$line"
echo "line: $(xdotool getwindowname "$book")"

click "$plan" 380 40 # "Жилой сектор"
home=$(find_window "^ЖИЛОЙ СЕКТОР$") || fail "no residential window"
wait_colour "$home" 2 2 "239 239 239"
click "$home" 640 262 # "(Ячейка №7)"
cell=$(find_window "^Ячейка №7$") || fail "cell 7 did not open"
wait_colour "$cell" 2 2 "240 240 240"
xdotool key F1
handbook_at "Ячейки распределительного устройства" >/dev/null ||
  fail "F1 in «Ячейка №7»: the handbook shows $(xdotool getwindowname "$book")"
aside "$cell"
aside "$home"
echo "cell: $(xdotool getwindowname "$book")"

click "$plan" 190 127 # "РУ", modal
ru=$(find_window "РАСПРЕДЕЛИТЕЛЬНОЕ") || fail "РУ did not open the distribution device window"
wait_colour "$ru" 2 2 "0 153 153"
xdotool key F1
handbook_at "Распределительное устройство" >/dev/null ||
  fail "F1 in РУ: the handbook shows $(xdotool getwindowname "$book")"
xdotool windowmove --sync "$book" 0 0
click "$book" 40 22 # "Содержание", while РУ is modal
handbook_at "Содержание" >/dev/null || fail "the handbook took no click while РУ was up"
echo "distribution device: F1 and a click on «Содержание» while it is modal"
kill "$pid"
wait "$pid" 2>/dev/null
pid=""

# The installed copy, started by its launcher from elsewhere: its handbook is its own.
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
installed="$prefix/share/zaryanka/handbook"
[ -f "$installed/index.html" ] || fail "no handbook in $installed"
cd / || exit 1
start_program "$prefix/bin/zaryanka"
plan=$(find_window "^Зарянка$") || fail "the installed copy shows no schematic"
wait_colour "$plan" 2 2 "0 153 153"
xdotool key F1
handbook_at "План посёлка" >/dev/null ||
  fail "F1 in the installed copy: $(xdotool search --onlyvisible --name Справка getwindowname 2>&1)"
echo "installed: the handbook of $installed"
echo PASS
