#!/usr/bin/env bash
# The analysis window's two entries typed on the keyboard of a real X server: each bad entry
# brings exactly one "Error" box (the box takes the focus from the entry, which must not check
# the same text again and stack a second box), a good one none, and after the box the entry
# is empty. Typed under C.UTF-8, whose decimal separator is the point.
# Usage: analysis_entries.sh PROGRAM X_WINDOWS PICTURES
source "$(dirname "$0")/real_x.sh" "$@"
program="$1"
X_WINDOWS="$2"
cd "$3" || exit 1
export LC_ALL=C.UTF-8

error_boxes() { xdotool search --onlyvisible --name "^Error$" 2>/dev/null; }
no_error_box() { [ -z "$(error_boxes)" ]; }
window_id_gone() { ! error_boxes | grep -qx "$1"; }
# The text of an entry box at client x: its dark pixels.
entry_ink() { dark_pixels "АНАЛИЗ РЕЖИМОВ" $(($1 + 3)) 499 44 15; }
entry_empty() { [ "$(entry_ink "$1")" -eq 0 ]; }
entry_filled() { [ "$(entry_ink "$1")" -gt 0 ]; }

start_program "$program"
plan=$(find_window "^Зарянка$") || fail "no schematic"
wait_colour "$plan" 2 2 "0 153 153"
click "$plan" 460 16 # "Анализ"
analysis=$(find_window "^АНАЛИЗ РЕЖИМОВ$") || fail "the analysis window did not open"
wait_colour "$analysis" 3 300 "0 153 153"

# One entry: the box at client x (the mean speed at 228, k at 450) emptied, the keys typed,
# then the boxes that come up dismissed one by one, the topmost first, and counted.
# A good entry is followed by a bad one, whose count would then take in a stray box.
entry() {
  local x="$1" text="$2" last="$3" want="$4" what="$5" boxes=0 box
  click "$analysis" $((x + 25)) 506
  xdotool windowfocus --sync "$analysis" key ctrl+a BackSpace
  wait_until 10 entry_empty "$x" || fail "$what: the entry does not empty"
  window_gone "^Error$" || fail "$what: a box is up before the entry"
  xdotool type --delay 30 -- "$text"
  [ -n "$last" ] && xdotool key "$last"
  if [ "$want" -eq 0 ]; then
    wait_until 10 entry_filled "$x" || fail "$what: the entry shows nothing"
    return 0
  fi
  box=$(find_window "^Error$" 10) || fail "$what: no box"
  while [ -n "$(error_boxes)" ]; do
    box=$(xdotool getactivewindow 2>/dev/null)
    error_boxes | grep -qx "$box" || box=$(error_boxes | tail -1)
    boxes=$((boxes + 1))
    [ "$boxes" -gt 3 ] && break
    xdotool windowfocus --sync "$box" key Return
    wait_until 10 window_id_gone "$box" || fail "$what: box $boxes does not close"
  done
  wait_until 10 entry_empty "$x" || fail "$what: the entry keeps the refused text"
  no_error_box || boxes=$((boxes + 1))
  [ "$boxes" -eq "$want" ] || fail "$what: $boxes boxes, not $want"
  echo "$what: $boxes box"
}

entry 450 "x" "" 1 "k «x»"
entry 450 "1.5" Tab 0 "k «1.5» and Tab"
entry 450 "5" Return 1 "k «5» and Enter"
entry 450 "5" Tab 1 "k «5» and Tab"
entry 228 "0.5" Tab 0 "V «0.5» and Tab"
entry 228 "x" "" 1 "V «x»"
entry 228 "0" Return 1 "V «0» and Enter"
"$X_WINDOWS" close "АНАЛИЗ РЕЖИМОВ" >/dev/null || fail "the analysis window could not be asked to close"
wait_until 10 window_gone "^АНАЛИЗ РЕЖИМОВ$" || fail "the analysis window did not close"
echo PASS
