#!/usr/bin/env bash
# Installs the build into a new prefix as a user would (cmake --install --prefix), checks the
# icons and the pictures there, then starts the menu entry's command from another folder on a
# virtual display, with a project file named relative to that folder as a double-click or a
# typed command gives it: the program must run in the installed pictures folder, get the file's
# absolute path, show the project in its main window and the pictures in About, and end with
# status 0 when the main window is closed; the command-line check must read the same name. (What the desktop reads of the entry, the MIME type and the
# metainfo is checked in tests/desktop.)
# Usage: installed.sh BUILD_FOLDER X_WINDOWS PICTURES EXAMPLE_PROJECT_FILE
source "$(dirname "$0")/real_x.sh" "$@"
build="$1"
X_WINDOWS="$2"
pictures="$3"
example="$4"
prefix=$(mktemp -d)
elsewhere=$(mktemp -d)
trap 'real_x_end; rm -rf "$prefix" "$elsewhere"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
entry="$prefix/share/applications/zaryanka.desktop"
[ -f "$entry" ] || fail "no menu entry at $entry"
icon=$(sed -n 's/^Icon=//p' "$entry")
for size in 16 22 24 32 48 64 128 256; do
  file="$prefix/share/icons/hicolor/${size}x$size/apps/$icon.png"
  [ -s "$file" ] || fail "no icon $file"
done
installed_pictures="$prefix/share/zaryanka/pictures"
for f in "$pictures"/*.jpg; do
  cmp -s "$f" "$installed_pictures/${f##*/}" || fail "${f##*/} is not in $installed_pictures"
done
program="$prefix/libexec/zaryanka/zaryanka"
[ -x "$program" ] || fail "no program at $program"
# The entry's command, as a desktop would run it: one quoted path and the file's field code.
command=$(sed -n 's/^Exec=//p' "$entry")
[ "${command% %f}" != "$command" ] || fail "the entry's command $command takes no file"
command=${command% %f}
command=${command#\"}
command=${command%\"}
[ -x "$command" ] || fail "the entry's command $command is not an installed program"

# The worked example at 6 m/s, named relative to the folder the launcher is called from.
project="урок 1.zaryanka"
sed 's/"sliderPosition": 0,/"sliderPosition": 60,/' "$example" >"$elsewhere/$project"
grep -q '"sliderPosition": 60,' "$elsewhere/$project" || fail "no wind speed to set in $example"
cd "$elsewhere" || exit 1

# The teacher's check, with no display at all, reads the same relative name: the example's
# fuse sets end "Авар.", so it reports a design that fails (1), not a file it cannot read (2).
env -u DISPLAY -u WAYLAND_DISPLAY "$command" --check "$project" >"$prefix/check.out" 2>&1
status=$?
[ $status = 1 ] && grep -q . "$prefix/check.out" ||
  fail "the installed check of $project ended with $status: $(head -3 "$prefix/check.out")"

# The diesel load readout Label8 (7, 137, 70 x 16): its magenta text's pixels, without a file
# and with the example at 6 m/s.
readout() { colour_pixels "${1:-Зарянка}" 7 137 70 16 "255 0 255"; }
start_program "$command"
plan=$(find_window "^Зарянка$") || fail "no schematic"
wait_colour "$plan" 2 2 "0 153 153"
fresh=$(readout)
"$X_WINDOWS" close "Зарянка" >/dev/null || fail "could not ask the schematic to close"
program_ends || fail "the installed program without a file ended with a failure"

# The launcher replaces itself with the program; once it has, its folder is the one the
# pictures are read from.
launcher_replaced() { [ "$(readlink "/proc/$pid/exe")" = "$(readlink -f "$program")" ]; }
start_program "$command" "$project"
wait_until 10 launcher_replaced ||
  fail "the launcher started $(readlink "/proc/$pid/exe"), not $program"
cwd=$(readlink "/proc/$pid/cwd")
[ "$cwd" = "$(readlink -f "$installed_pictures")" ] ||
  fail "the program runs in $cwd, not in $installed_pictures"
got=$(tr "\0" "\n" <"/proc/$pid/cmdline" | tail -n +2)
[ "$got" = "$elsewhere/$project" ] ||
  fail "the program got the arguments [$got], not the project file $elsewhere/$project"
# Once the project is open the title names it.
titled="урок 1 — Зарянка"
plan=$(find_window "^$titled$") || fail "no schematic titled «$titled»: $("$X_WINDOWS" list)"
wait_colour "$plan" 2 2 "0 153 153"
opened() { [ "$(readout "$titled")" != "$fresh" ]; }
wait_until 10 opened || fail "Label8 shows $(readout "$titled") magenta pixels, as without the project"
window_gone "^Error$" || fail "opening $project raised an error box"
# The pictures really come from there: About shows zas.jpg in Image1 (5, 5, 171 x 287), where a
# picture that is not found leaves an empty frame without a single dark pixel.
click "$plan" 651 16
find_window "^About$" >/dev/null || fail "About did not open"
image_drawn() { [ "$(dark_pixels "About" 5 5 171 287)" -gt 500 ]; }
wait_until 10 image_drawn || fail "About shows no picture in Image1: $(dark_pixels "About" 5 5 171 287) dark pixels"
"$X_WINDOWS" close "About" || fail "could not close About"
"$X_WINDOWS" close "$titled" || fail "could not ask the schematic to close"
program_ends
status=$?
echo "installed program ended with status $status"
exit $status
