#!/usr/bin/env bash
# Soak run: the real program, built with AddressSanitizer and UndefinedBehaviorSanitizer in its
# own build folder, on a private virtual display, under a seeded random stream of clicks, keys,
# typing and close requests over every window it shows. Message boxes are dismissed as they
# come; a closed schematic ends the program, which is started again. Every event goes to a log
# with the seed, so a failure can be replayed. Not part of the test suite.
#
#   tools/soak.sh [--minutes N] [--seed S] [--out DIR]   random run (default 10 min)
#   tools/soak.sh --replay DIR/events.log [--out DIR]    the same events again
#
# Needs xdotool and Xvfb (apt-get install xdotool xvfb). At the end it prints the events sent,
# the program's exits by status, the hang checks that failed and the sanitizer reports
# (DIR/sanitizer.*); it exits non-zero when there was a report, a hang or an exit other than 0.
set -uo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
minutes=10
seed=$(( $(date +%s) % 100000 ))
out=""
replay=""
while [ $# -gt 0 ]; do
  case "$1" in
    --minutes) minutes="$2"; shift 2 ;;
    --seed) seed="$2"; shift 2 ;;
    --out) out="$2"; shift 2 ;;
    --replay) replay="$2"; shift 2 ;;
    *) echo "unknown option $1"; exit 2 ;;
  esac
done
[ -n "$replay" ] && seed=$(sed -n 's/^# seed \([0-9]*\).*/\1/p' "$replay" | head -1)
out="${out:-$here/build-soak/soak-$seed}"
mkdir -p "$out"
log="$out/events.log"
[ -n "$replay" ] && [ "$(realpath "$replay")" = "$(realpath -m "$log")" ] && cp "$replay" "$out/replayed.log" && replay="$out/replayed.log"

for tool in xdotool Xvfb; do
  command -v "$tool" >/dev/null || { echo "soak: $tool is missing (apt-get install xdotool xvfb)"; exit 2; }
done

# The sanitizer build, apart from the normal one.
build="$here/build-soak"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZARYANKA_ASAN=ON \
    -DZARYANKA_BENCH=OFF >"$out/configure.log" 2>&1 || { echo "soak: configure failed"; exit 2; }
fi
cmake --build "$build" -j2 --target zaryanka x_windows >"$out/build.log" 2>&1 ||
  { echo "soak: build failed, see $out/build.log"; exit 2; }
program="$build/src/zaryanka"
xwin="$build/tests/smoke/x_windows"

# A private display: Xvfb picks a free number and tells it.
: >"$out/display"
# -noreset: the program is restarted often, and a server that resets when its last client
# leaves refuses connections meanwhile.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$out/display" 2>"$out/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 1 100); do [ -s "$out/display" ] && break; sleep 0.1; done
[ -s "$out/display" ] || { echo "soak: Xvfb did not start"; kill "$xvfb_pid"; exit 2; }
export DISPLAY=":$(head -1 "$out/display")"
export ASAN_OPTIONS="log_path=$out/sanitizer.asan:detect_leaks=0:abort_on_error=0"
export UBSAN_OPTIONS="log_path=$out/sanitizer.ubsan:print_stacktrace=1"
export LC_ALL=C.UTF-8

pid=""
events=0
hangs=0
declare -A exits=()
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  kill "$xvfb_pid" 2>/dev/null
}
trap cleanup EXIT

note() { echo "$*" >>"$log"; }

start_program() {
  (cd "$here/pictures" && exec "$program") >>"$out/program.log" 2>&1 &
  pid=$!
  "$xwin" wait "Зарянка" 60 >/dev/null 2>&1
  note "start"
}

# Records an ended program's status and starts it again.
check_program() {
  if [ -n "$pid" ] && ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"
    local status=$?
    exits[$status]=$(( ${exits[$status]:-0} + 1 ))
    note "exit $status"
    pid=""
  fi
  [ -z "$pid" ] && start_program
}

# The window's id by title: the topmost shown one. The root's children come bottom to top, and
# of two boxes with one title stacked on each other only the top one takes input.
window_id() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -1; }

# The program's message boxes, and the question before unsaved changes are lost ("Сохранить
# изменения в проекте?" with "Да", "Нет", "Отмена"; "Да" first with the focus, so Tab and space
# answer "Нет"). The file and print dialogs the buttons open are cancelled at once: a random
# event must never open or write a file.
boxes='^(Information|Warning|Error|Сохранение проекта)$'
question="Сохранение проекта"
dialogs='^(Открыть проект|Сохранить проект|Сохранить таблицу|Сохранить отчёт|Print|Печать)$'
modal_windows='^(About|РАСПРЕДЕЛИТЕЛЬНОЕ УСТРОЙСТВО\.|ПРОМЫШЛЕННЫЙ СЕКТОР)$'

# One event, given as: action title [arguments]. Used by the random run and the replay.
send() {
  local action="$1" title="$2"
  shift 2
  local id
  id=$(window_id "$title")
  [ -z "$id" ] && return 0
  case "$action" in
    click)
      xdotool windowraise "$id" mousemove --window "$id" "$1" "$2" click 1 2>/dev/null ;;
    key)
      xdotool windowfocus "$id" key --clearmodifiers "$1" 2>/dev/null ;;
    answer)  # the save question: "Нет" or "Отмена", never "Да" (it would write a file)
      if [ "$1" = "Нет" ]; then
        xdotool windowfocus "$id" key --clearmodifiers Tab space 2>/dev/null
      else
        xdotool windowfocus "$id" key --clearmodifiers Escape 2>/dev/null
      fi ;;
    type)
      xdotool windowfocus "$id" type --delay 5 -- "$1" 2>/dev/null ;;
    close)
      "$xwin" close "$title" >/dev/null 2>&1 ;;
  esac
  events=$(( events + 1 ))
  note "$action	$title${1:+	$1}${2:+	$2}"
}

# What is shown, told apart by window: the titles and the X ids of the shown windows. The
# titles alone are not enough: closing a box can bring the next box at once (closing a line
# window with the automatic choice ticked and no length asks for the length, then says the
# line is not selected), and two "Information" boxes one after the other have the same title.
shown_now() {
  "$xwin" list 2>/dev/null | sort
  xdotool search --onlyvisible --name . 2>/dev/null | sort
}

# Whether the program still answers: a close request must change what is shown (the window
# goes, or a box comes up, or a box gives way to the next). A window behind a modal one
# ignores the request, so the boxes and the modal windows are tried first, then the others;
# with the schematic alone, About must open. Only when nothing changes for any of them does
# the program count as hung.
responsive() {
  local before titles candidates other
  before=$(shown_now)
  titles=$("$xwin" list 2>/dev/null | sort)
  candidates=$( (echo "$titles" | grep -E "$boxes"
    echo "$titles" | grep -E "$dialogs"
    echo "$titles" | grep -E "$modal_windows"
    echo "$titles" | grep -v -x -E "Зарянка" | grep -v -E "$boxes") | awk '!seen[$0]++')
  if [ -z "$candidates" ]; then
    send click "Зарянка" 651 16
    candidates="-"
  fi
  while IFS= read -r other; do
    [ "$other" != "-" ] && "$xwin" close "$other" >/dev/null 2>&1
    for _ in $(seq 1 50); do
      kill -0 "$pid" 2>/dev/null || return 0
      [ "$(shown_now)" != "$before" ] && return 0
      sleep 0.1
    done
  done <<<"$candidates"
  return 1
}

# The schematic's captions, buttons and slider (client positions): a click anywhere else on
# its plan does nothing, so half of its clicks go to these.
targets=("28 323" "99 363" "206 498" "656 299" "370 38" "475 38" "222 316" "214 91" "694 12"
  "613 447" "256 167" "127 20" "127 101" "77 221" "190 127" "224 413" "222 120" "661 222"
  "500 15" "595 15" "645 15" "100 550" "384 550" "700 550")
texts=("0" "1" "5" "12" "99" "1,5" "0,265" "-5" "1E18" "1e308" "-1E308" "1E-300" "2147483647"
  "1000000000000000000" "," "." "abc" "Ж" " " "1,2,3" "4e" "+" "-" "9E99")
keys=(Tab Return Escape space Up Down Left Right BackSpace Delete Home End Page_Up Page_Down)

# Every 200 events: does the program still answer? A hung one is noted and started again.
check_hang() {
  [ $(( events % 200 )) -eq 199 ] || return 0
  [ "${checked_at:-}" = "$events" ] && return 0  # an event that was not sent counts no more
  checked_at=$events
  if ! responsive; then
    hangs=$(( hangs + 1 ))
    note "hang"
    echo "soak: the program did not answer after event $events; restarting it"
    kill -9 "$pid" 2>/dev/null
  fi
}

deadline=$(( $(date +%s) + minutes * 60 ))
if [ -n "$replay" ]; then
  echo "# seed $seed (replay of $replay)" >"$log"
else
  echo "# seed $seed, $minutes min" >"$log"
fi
RANDOM=$seed
start_program

if [ -n "$replay" ]; then
  while IFS=$'\t' read -r action title a b; do
    case "$action" in
      "#"* | start | hang*) continue ;;
      exit*) check_program; continue ;;
    esac
    check_program
    send "$action" "$title" ${a:+"$a"} ${b:+"$b"}
    check_hang  # at the same counts as the run that wrote the log
    sleep 0.03
  done <"$replay"
else
  while [ "$(date +%s)" -lt "$deadline" ]; do
    check_program
    mapfile -t shown < <("$xwin" list 2>/dev/null)
    [ ${#shown[@]} -eq 0 ] && { sleep 0.2; continue; }
    # A file dialog is cancelled; a box takes the input while it is up: most of the time it is
    # dismissed, the save question answered "Нет" or "Отмена".
    box=""
    dialog=""
    for t in "${shown[@]}"; do
      [[ "$t" =~ $boxes ]] && box="$t"
      [[ "$t" =~ $dialogs ]] && dialog="$t"
    done
    if [ -n "$dialog" ]; then
      send close "$dialog"
      continue
    fi
    if [ -n "$box" ] && [ $(( RANDOM % 4 )) -ne 0 ]; then
      if [ "$box" = "$question" ]; then
        if [ $(( RANDOM % 2 )) -eq 0 ]; then send answer "$box" "Нет"; else send answer "$box" "Отмена"; fi
      elif [ $(( RANDOM % 2 )) -eq 0 ]; then
        send key "$box" Return
      else
        send close "$box"
      fi
      continue
    fi
    title="${shown[$(( RANDOM % ${#shown[@]} ))]}"
    id=$(window_id "$title")
    [ -z "$id" ] && continue
    read -r width height < <(xdotool getwindowgeometry --shell "$id" 2>/dev/null |
      sed -n 's/^WIDTH=//p; s/^HEIGHT=//p' | tr '\n' ' ')
    width=${width:-100}
    height=${height:-100}
    roll=$(( RANDOM % 100 ))
    if [ $roll -lt 55 ] && [ "$title" = "Зарянка" ] && [ $(( RANDOM % 2 )) -eq 0 ]; then
      send click "$title" ${targets[$(( RANDOM % ${#targets[@]} ))]}
    elif [ $roll -lt 55 ]; then
      send click "$title" $(( RANDOM % width )) $(( RANDOM % height ))
    elif [ $roll -lt 75 ]; then
      send key "$title" "${keys[$(( RANDOM % ${#keys[@]} ))]}"
    elif [ $roll -lt 92 ]; then
      send type "$title" "${texts[$(( RANDOM % ${#texts[@]} ))]}"
    elif [ "$title" != "Зарянка" ] || [ $(( RANDOM % 10 )) -eq 0 ]; then
      send close "$title"  # the schematic seldom: its close ends the program
    fi
    check_hang
    sleep 0.02
  done
fi

# The end: the schematic's close must end the program with status 0. The schematic takes no
# close while a box or a modal window is over it, so those go first, one at a time, each step
# waited for like a hang check's: the boxes from the topmost down (Return is their OK; one
# that another box blocks ignores it, and the next is tried), the save question answered "Нет",
# the file dialogs and modal windows closed, then the schematic. Only a program that changes
# nothing for any of them hangs.
end_step() {
  local before="$1"
  for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || return 0
    [ "$(shown_now)" != "$before" ] && return 0
    sleep 0.1
  done
  return 1
}
end_program() {
  local before id title
  for _ in $(seq 1 40); do
    kill -0 "$pid" 2>/dev/null || return 0
    before=$(shown_now)
    local answered=1
    for id in $(xdotool search --onlyvisible --name "$boxes" 2>/dev/null | tac); do
      title=$(xdotool getwindowname "$id" 2>/dev/null)
      if [ "$title" = "$question" ]; then
        xdotool windowfocus "$id" key --clearmodifiers Tab space 2>/dev/null
      else
        xdotool windowfocus "$id" key --clearmodifiers Return 2>/dev/null
      fi
      end_step "$before" && { answered=0; break; }
    done
    [ "$answered" -eq 0 ] && continue
    while IFS= read -r title; do
      [ -z "$title" ] && continue
      "$xwin" close "$title" >/dev/null 2>&1
      end_step "$before" && { answered=0; break; }
    done < <( ("$xwin" list 2>/dev/null | grep -E "$dialogs"
      "$xwin" list 2>/dev/null | grep -E "$modal_windows"
      echo "Зарянка") | awk '!seen[$0]++')
    [ "$answered" -eq 0 ] || return 1  # nothing changed: no answer
  done
  kill -0 "$pid" 2>/dev/null && return 1
  return 0
}
if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
  end_program
  for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && { hangs=$(( hangs + 1 )); kill -9 "$pid"; note "hang at the end"; }
  wait "$pid"
  status=$?
  exits[$status]=$(( ${exits[$status]:-0} + 1 ))
  note "exit $status"
  pid=""
fi

reports=$(cat "$out"/sanitizer.* 2>/dev/null | grep -c -E "ERROR: AddressSanitizer|runtime error:")
bad_exits=0
summary=""
for status in "${!exits[@]}"; do
  summary="$summary status $status: ${exits[$status]};"
  [ "$status" -ne 0 ] && bad_exits=$(( bad_exits + ${exits[$status]} ))
done
echo "soak: seed $seed, $events events sent, exits:${summary:- none;} hangs: $hangs, sanitizer reports: $reports"
echo "soak: log $log"
[ "$reports" -gt 0 ] && echo "soak: the reports are in $out/sanitizer.*"
[ "$reports" -eq 0 ] && [ "$hangs" -eq 0 ] && [ "$bad_exits" -eq 0 ]
