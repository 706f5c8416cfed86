#!/usr/bin/env bash
# Runs a command on a virtual X server of its own and returns the command's status. The
# server picks a free display itself (-displayfd) and says which once it accepts clients,
# so tests that follow each other never race for a display that is still closing, as a
# guessed free number can. -noreset: by default an X server resets when its last client
# leaves, and refuses connections meanwhile; a test's first xdotool call, ending before the
# program has connected, made the program's own start fail under load ("could not connect to
# display").
# Usage: virtual_display.sh COMMAND [ARGS...]
set -u
fifo_dir="$(mktemp -d)"
mkfifo "$fifo_dir/display"
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo_dir/display" >/dev/null 2>&1 &
server=$!
read -r -t 20 number <"$fifo_dir/display"
rm -rf "$fifo_dir"
if [ -z "${number:-}" ]; then
  echo "no virtual X server"
  kill "$server" 2>/dev/null
  exit 1
fi
export DISPLAY=":$number"
"$@"
status=$?
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
exit "$status"
