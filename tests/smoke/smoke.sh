#!/usr/bin/env bash
# Starts the real program on a virtual display, waits for its main window, closes it like the
# close box does and expects the process to end with status 0.
# Usage: smoke.sh PROGRAM X_WINDOWS PICTURES
source "$(dirname "$0")/real_x.sh" "$@"
program="$1"
X_WINDOWS="$2"
cd "$3" || exit 1

start_program "$program"
plan=$(find_window "^Зарянка$") || fail "no schematic"
wait_colour "$plan" 2 2 "0 153 153"
"$X_WINDOWS" close "Зарянка" || fail "could not ask the schematic to close"
program_ends
status=$?
echo "program ended with status $status"
exit $status
