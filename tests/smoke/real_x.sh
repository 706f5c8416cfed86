# The helper of the scripts that drive the real program on a virtual X server (Xvfb, xdotool
# and the tests' own X client x_windows). Source it first thing, with the script's arguments:
#
#     source "$(dirname "$0")/real_x.sh" "$@"
#
# It runs the script again on a virtual display of its own (virtual_display.sh), so scripts
# run side by side, and ends the program the script started when the script ends, however it
# ends. Then, in the script:
#
#     start_program PROGRAM [ARGS...]     starts it in the background; its pid is $pid
#     w=$(find_window "^ТИТУЛ$") || fail  a shown window whose title matches (a regular
#                                         expression, as xdotool takes it), within 20 s (or the
#                                         seconds given after the title)
#     wait_colour "$w" X Y "R G B"        until a client pixel shows that colour, for up to
#                                         20 s (a window painted, a mark drawn); fails after
#     click "$w" X Y                      a left click at client coordinates
#     wait_until 10 COMMAND [ARGS...]     runs the command every 0.1 s until it succeeds, for up
#                                         to 10 s, and passes on the output of the try that did;
#                                         after 10 s, one last try (output and errors shown) is
#                                         the result
#     window_gone "РЕГ. ВЫРАЖЕНИЕ"        true when no shown window matches
#     colour_at "$w" X Y                  a client pixel as "r g b"
#     dark_pixels "Точный титул" X Y W H  how many dark pixels a client rectangle holds
#     colour_pixels "Титул" X Y W H "R G B"  how many pixels of exactly that colour it holds
#     shown_windows                       how many windows of the program are shown (a list's
#                                         popup counts: wait for it before keys go to it)
#     program_ends [SECONDS]              waits for the program to end (default 10 s) and
#                                         returns its status; fails when it does not end
#     fail "why"                          prints FAIL: why and ends the script with status 1
#
# Never sleep a fixed time: wait for what the step is waiting for (a window mapped and
# painted, a colour, a label's pixels), with wait_until. X_WINDOWS names the x_windows binary;
# scripts set it from their arguments before using colour_at, wait_colour, dark_pixels or
# colour_pixels. The X server runs with -noreset (virtual_display.sh says why).
#
# The program keeps settings and recovery files for its user: each script has folders of its
# own for them ($XDG_CONFIG_HOME, $XDG_STATE_HOME, removed at its end), so no script sees what
# another left, and none touches the user's own.

real_x_here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
if [ -z "${REAL_X_ON_OWN_DISPLAY:-}" ]; then
  export REAL_X_ON_OWN_DISPLAY=1
  exec "$real_x_here/virtual_display.sh" bash "$0" "$@"
fi
set -u

real_x_user_data=$(mktemp -d)
export XDG_CONFIG_HOME="$real_x_user_data/config" XDG_STATE_HOME="$real_x_user_data/state"

pid=""
real_x_end() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid" 2>/dev/null; fi
  rm -rf "$real_x_user_data"
}
trap real_x_end EXIT

fail() {
  echo "FAIL: $*"
  exit 1
}

start_program() {
  "$@" &
  pid=$!
}

wait_until() {
  local seconds="$1"
  shift
  local tries=$((seconds * 10)) i out
  for ((i = 0; i < tries; ++i)); do
    if out=$("$@" 2>/dev/null); then
      [ -z "$out" ] || echo "$out"
      return 0
    fi
    sleep 0.1
  done
  "$@"
}

real_x_first_window() {
  local w
  w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
  [ -n "$w" ] && echo "$w"
}

find_window() {
  wait_until "${2:-20}" real_x_first_window "$1"
}

window_gone() {
  [ -z "$(xdotool search --onlyvisible --name "$1" 2>/dev/null)" ]
}

colour_at() {
  local X=0 Y=0 WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  "$X_WINDOWS" pixel $((X + $2)) $((Y + $3))
}

real_x_colour_is() {
  [ "$(colour_at "$1" "$2" "$3")" = "$4" ]
}

wait_colour() {
  wait_until 20 real_x_colour_is "$@" >/dev/null ||
    fail "window $1: client pixel $2,$3 is $(colour_at "$1" "$2" "$3"), not $4"
}

click() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
}

dark_pixels() {
  "$X_WINDOWS" dark "$@"
}

colour_pixels() {
  # shellcheck disable=SC2086 # the colour is three numbers
  "$X_WINDOWS" colour "$1" "$2" "$3" "$4" "$5" $6
}

shown_windows() {
  xdotool search --onlyvisible --class zaryanka 2>/dev/null | wc -l
}

real_x_program_gone() {
  ! kill -0 "$pid" 2>/dev/null
}

program_ends() {
  wait_until "${1:-10}" real_x_program_gone >/dev/null || fail "the program did not end"
  local status=0
  wait "$pid" || status=$?
  pid=""
  return "$status"
}
