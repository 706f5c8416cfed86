#!/usr/bin/env bash
# Autosave, recovery and recent projects with the real program:
# 1. the worked example at 6,0 m/s is written to the recovery file; the program is killed with
#    SIGKILL; the next start asks "Восстановить несохранённый проект?", "Да" brings back the
#    readouts, and the design saved then holds exactly what the recovery file held;
# 2. a change, SIGKILL, the next start's "Нет" removes the file;
# 3. a change and a normal close ("Нет" to saving) leave no file and no lock;
# 4. two copies running side by side each keep a file of their own, and the second one is
#    offered nothing of the first;
# 5. "Открыть" offers the saved project in a menu and opens it from there; once it is deleted,
#    the menu's entry gives one box, and the list has dropped it ("Открыть" goes straight to
#    the file dialog).
# Usage: recovery.sh PROGRAM X_WINDOWS PICTURES
source "$(dirname "$0")/real_x.sh" "$@"
program="$1"
X_WINDOWS="$2"
cd "$3" || exit 1
# The file dialogs start in the home folder: a folder of the test's own.
HOME=$(mktemp -d)
export HOME
second=""
trap 'real_x_end; [ -z "$second" ] || kill -KILL "$second" 2>/dev/null; rm -rf "$HOME"' EXIT
# A change is written a second after it is seen, not half a minute.
export ZARYANKA_AUTOSAVE_SECONDS=1
state="$XDG_STATE_HOME/zaryanka"

recovery_files() { find "$state" -name 'recovery-*.zaryanka' 2>/dev/null | sort; }
no_recovery_file() { [ -z "$(recovery_files)" ]; }
# The diesel load readout Label8 at 7, 137: its text's dark pixels.
readout() { dark_pixels "${1:-Зарянка}" 7 137 70 16; }
settled_readout() { local a b; a=$(readout "$@"); b=$(readout "$@"); [ "$a" = "$b" ] && echo "$a"; }
# A recovery file holding this slider position (tenths of m/s).
written_at() { grep -lq "\"sliderPosition\": $1," $(recovery_files) 2>/dev/null; }
killed() {
  kill -KILL "$pid"
  wait "$pid" 2>/dev/null
  pid=""
}
schematic() {
  local w
  w=$(find_window "^${1:-Зарянка}$") || fail "no schematic «${1:-Зарянка}»: $("$X_WINDOWS" list)"
  wait_colour "$w" 2 2 "0 153 153"
  echo "$w"
}
# The question's buttons stand "Да", "Нет", "Отмена", with the focus on "Да".
answer() {
  local box
  box=$(find_window "^$1$") || fail "no box «$1»: $("$X_WINDOWS" list)"
  case "$2" in
    yes) xdotool windowfocus --sync "$box" key space ;;
    no) xdotool windowfocus --sync "$box" key Tab space ;;
  esac
  wait_until 10 window_gone "^$1$" || fail "the box «$1» stayed"
}

# ---- 1. killed after the autosave: recovered
start_program "$program"
plan=$(schematic)
no_recovery_file || fail "a recovery file before any change: $(recovery_files)"
click "$plan" 532 16 # "Пр. проекта"
xdotool windowfocus --sync "$plan" key --delay 5 --repeat 60 Right
wait_until 10 written_at 60 || fail "no recovery file at 6,0 m/s in $state: $(ls -A "$state")"
saved=$(wait_until 5 settled_readout) || fail "the readout does not settle"
left=$(recovery_files)
[ "$(echo "$left" | wc -l)" = 1 ] || fail "one copy, several recovery files: $left"
cp "$left" "$HOME/before.json"
killed
[ -f "$left" ] || fail "the kill took the recovery file with it"

start_program "$program"
schematic >/dev/null
answer "Восстановление проекта" yes
plan=$(schematic)
same() { [ "$(readout)" = "$saved" ]; }
wait_until 10 same || fail "the recovered design shows $(readout) dark pixels in Label8, before the kill $saved"
[ ! -e "$left" ] || fail "the file recovered from is still there"
wait_until 5 written_at 60 || fail "the recovered design is not in this copy's recovery file"
# Everything the student entered and chose, as this copy holds it now, against the file.
xdotool windowfocus --sync "$plan" key ctrl+s
dialog=$(find_window "^Сохранить проект$") || fail "Ctrl+S opened no file dialog"
xdotool windowfocus --sync "$dialog" key ctrl+a type --delay 20 "restored"
xdotool key Return
titled="restored — Зарянка"
plan=$(schematic "$titled")
# Both as JSON with sorted keys (python3 is among the set-up's packages; jq is not).
sorted_json() {
  python3 -c 'import json, sys; d = json.load(open(sys.argv[1], encoding="utf-8"))
if len(sys.argv) > 2: d = d[sys.argv[2]]
print(json.dumps(d, sort_keys=True, ensure_ascii=False, indent=2))' "$@"
}
sorted_json "$HOME/before.json" project >"$HOME/before.sorted" || fail "the recovery file is not JSON"
sorted_json "$HOME/restored.zaryanka" >"$HOME/after.sorted" || fail "the saved project is not JSON"
diff "$HOME/before.sorted" "$HOME/after.sorted" >"$HOME/diff" ||
  fail "the recovered design differs from the one before the kill: $(head -20 "$HOME/diff")"
wait_until 5 no_recovery_file || fail "the save left the recovery file: $(recovery_files)"

# ---- 2. killed after a change: "Нет" removes the file
xdotool windowfocus --sync "$plan" key Right
wait_until 10 written_at 61 || fail "no recovery file at 6,1 m/s"
killed
start_program "$program"
schematic >/dev/null
answer "Восстановление проекта" no
wait_until 10 no_recovery_file || fail "«Нет» left $(recovery_files)"
plan=$(schematic)

# ---- 3. a normal close leaves nothing
click "$plan" 532 16
wait_until 10 written_at 0 || fail "no recovery file after loading the example"
"$X_WINDOWS" close "Зарянка" >/dev/null || fail "the schematic could not be asked to close"
answer "Сохранение проекта" no
program_ends || fail "the program ended with a failure"
[ -z "$(ls -A "$state")" ] || fail "a normal close left $(ls -A "$state")"

# ---- 4. two copies keep their own files
start_program "$program"
plan=$(schematic)
click "$plan" 532 16
wait_until 10 written_at 0 || fail "the first copy wrote no recovery file"
first=$(recovery_files)
"$program" &
second=$!
second_plan() {
  local w
  w=$(xdotool search --all --onlyvisible --pid "$second" --name "^Зарянка$" 2>/dev/null | head -1)
  [ -n "$w" ] && echo "$w"
}
plan2=$(wait_until 20 second_plan) || fail "the second copy shows no schematic"
wait_colour "$plan2" 2 2 "0 153 153"
click "$plan2" 532 16
xdotool windowfocus --sync "$plan2" key --delay 5 --repeat 10 Right
wait_until 10 written_at 10 || fail "the second copy wrote no recovery file: $(recovery_files)"
window_gone "^Восстановление проекта$" || fail "the second copy was offered the first one's design"
[ "$(recovery_files | wc -l)" = 2 ] || fail "two copies (pids $pid and $second), files: $(recovery_files) $(grep -h sliderPosition $(recovery_files))"
grep -q '"sliderPosition": 0,' "$first" || fail "the second copy wrote into the first one's file"
kill -KILL "$second"
wait "$second" 2>/dev/null
second=""
killed
rm -rf "$state"

# ---- 5. the recent projects
start_program "$program"
plan=$(schematic)
click "$plan" 332 16 # "Открыть": the menu, its first entry chosen
menu_up() { [ "$(shown_windows)" -ge 2 ]; }
wait_until 10 menu_up || fail "«Открыть» showed no menu"
xdotool key Return
plan=$(schematic "$titled")
window_gone "^Error$" || fail "opening the recent project raised an error box"
"$X_WINDOWS" close "$titled" >/dev/null || fail "the schematic could not be asked to close"
program_ends || fail "the program ended with a failure"

rm "$HOME/restored.zaryanka"
start_program "$program"
plan=$(schematic)
click "$plan" 332 16
wait_until 10 menu_up || fail "«Открыть» showed no menu"
xdotool key Return
box=$(find_window "^Warning$") || fail "the deleted project gave no box: $("$X_WINDOWS" list)"
xdotool windowfocus --sync "$box" key Return
wait_until 10 window_gone "^Warning$" || fail "the box stayed"
# One box and no more: the list is empty now, so "Открыть" opens the file dialog at once.
click "$plan" 332 16
dialog=$(find_window "^Открыть проект$") || fail "«Открыть» did not go to the file dialog: $("$X_WINDOWS" list)"
window_gone "^Warning$" || fail "a second box came"
xdotool windowfocus --sync "$dialog" key Escape
wait_until 10 window_gone "^Открыть проект$" || fail "the file dialog stayed"
"$X_WINDOWS" close "Зарянка" >/dev/null || fail "the schematic could not be asked to close"
program_ends || fail "the program ended with a failure"
echo "recovered after SIGKILL ($saved dark pixels in Label8), declined, closed clean, two copies apart, recent project opened and dropped"
