#!/usr/bin/env bash
# The real program on a virtual display, opened on a student's variant file that holds its
# reference design: the schematic's title names the student and the variant, "Задание" opens
# "ЗАДАНИЕ" with every requirement met (green), and a thinner phase wire chosen in "Линия 1"
# turns a requirement red within a refresh.
# Usage: lab_task.sh PROGRAM X_WINDOWS PICTURES TASK
source "$(dirname "$0")/real_x.sh" "$@"
program="$1"
X_WINDOWS="$2"
pictures="$3"
task="$4"
work=$(mktemp -d)
trap 'rm -rf "$work"; real_x_end' EXIT

printf '1;Иванов И.И.;ЭС-21\n' >"$work/группа.csv"
env -u DISPLAY "$program" --variants "$task" "$work/группа.csv" "$work/выдано" >/dev/null ||
  fail "--variants exited $?"
# The variant's reference design in the student's file; how many steps up the phase list of
# line 1 f=const is from its wire to А16, the thinnest.
steps=$(python3 - "$work/выдано" "$work/ученик.zaryanka" <<'EOF'
import json, sys
out, to = sys.argv[1], sys.argv[2]
key = json.load(open(f"{out}/ключ.json", encoding="utf-8"))
design = key["variants"][0]["reference"]["project"]
handed = json.load(open(f"{out}/{key['students'][0]['file']}", encoding="utf-8"))
design["assignment"] = handed["assignment"]
json.dump(design, open(to, "w", encoding="utf-8"), ensure_ascii=False)
print(design["lines"][0]["const"]["phaseWire"] - 1)
EOF
) || fail "no reference design"
[ "$steps" -ge 1 ] || fail "the reference design already has the thinnest wire"

# The requirements' states: a column of green or red labels at the task window's right.
states() { colour_pixels "ЗАДАНИЕ" 500 240 135 320 "$1"; }
all_green() { [ "$(states "0 255 0")" -gt 1000 ] && [ "$(states "255 0 0")" -eq 0 ]; }
some_red() { [ "$(states "255 0 0")" -gt 100 ]; }

cd "$pictures" || exit 1
start_program "$program" "$work/ученик.zaryanka"
plan=$(find_window "^ученик — Зарянка — Иванов И.И., вариант 1$") || fail "no schematic titled with the student: $("$X_WINDOWS" list)"
wait_colour "$plan" 2 2 "0 153 153"
click "$plan" 38 303 # "Задание", under the diesel set
sheet=$(find_window "^ЗАДАНИЕ$") || fail "the task window did not open"
# Side by side on the 1280 × 1024 screen, the line window to come below the schematic: the
# requirements' column stays in sight.
xdotool windowmove "$plan" 0 0 windowmove "$sheet" 640 0
wait_until 10 all_green || fail "not every requirement is met: $(states "255 0 0") red pixels"
echo "all requirements met"

click "$plan" 235 412 # the caption "Линия 1"
line=$(find_window "^Линия 1$") || fail "the line window did not open"
wait_colour "$line" 2 2 "239 239 239"
xdotool windowmove "$line" 0 440
shown=$(shown_windows)
shown_windows_are() { [ "$(shown_windows)" -eq "$1" ]; }
click "$line" 106 207 # the phase list of f=const: opened and closed, then stepped with the keys
wait_until 10 shown_windows_are $((shown + 1)) || fail "the phase list did not open"
xdotool key Escape
wait_until 10 shown_windows_are "$shown" || fail "the phase list did not close"
for ((i = 0; i < steps; ++i)); do xdotool key Up; done
wait_until 10 some_red || fail "no requirement turned red after the wire was changed"
echo "a requirement turned red"
echo PASS
