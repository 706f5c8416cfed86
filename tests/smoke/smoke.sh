#!/usr/bin/env bash
# Starts the real program on a virtual display, waits for its main window, closes it like the
# close box does and expects the process to end with status 0.
set -u
program="$1"
closer="$2"
pictures="$3"
exec "$(dirname "$0")/virtual_display.sh" bash -c '
  cd "$3" || exit 1
  "$1" &
  pid=$!
  if ! "$2" close "Зарянка" 30; then kill $pid 2>/dev/null; exit 1; fi
  for i in $(seq 1 100); do
    if ! kill -0 $pid 2>/dev/null; then break; fi
    sleep 0.1
  done
  if kill -0 $pid 2>/dev/null; then echo "the program did not end"; kill $pid; exit 1; fi
  wait $pid
  status=$?
  echo "program ended with status $status"
  exit $status
' smoke "$program" "$closer" "$pictures"
