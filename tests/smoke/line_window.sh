#!/usr/bin/env bash
# The real program on a virtual display: "Линия 1" is opened from the schematic, a wire is
# chosen for both circuits of the line, a length typed and Enter pressed; the status turns
# green ("включена") and the plan's mark of line 1 goes away.
set -u
program="$1"
grabber="$2"
pictures="$3"
out="${4:-/tmp/zaryanka_line_smoke}"
mkdir -p "$out"
exec "$(dirname "$0")/virtual_display.sh" bash -c '
  program="$1"; grabber="$2"; out="$4"
  cd "$3" || exit 1
  "$program" &
  pid=$!
  trap "kill $pid 2>/dev/null" EXIT
  find() { for i in $(seq 1 100); do w=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1); [ -n "$w" ] && { echo "$w"; return 0; }; sleep 0.1; done; return 1; }
  plan=$(find "Зарянка") || { echo "no schematic"; exit 1; }
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$plan")"
  px=$X; py=$Y
  "$grabber" grab "$out/before.ppm"
  # The caption "Линия 1" on the plan.
  xdotool mousemove --window "$plan" 235 412 click 1
  line=$(find "Линия 1") || { echo "the line window did not open"; exit 1; }
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$line")"
  lx=$X; ly=$Y
  for left in 6 448; do
    # phase list, then neutral list: A16 is the second entry.
    for y in 207 249; do
      xdotool mousemove --window "$line" $((left + 100)) $y click 1; sleep 0.3
      xdotool key Escape; sleep 0.1
      xdotool key Down Down; sleep 0.2
    done
    xdotool mousemove --window "$line" $((left + 250)) 110 click 1; sleep 0.2
    xdotool type --delay 50 "500"; xdotool key Return; sleep 0.5
  done
  sleep 0.5
  "$grabber" grab "$out/after.ppm"
  echo "line window at $lx $ly"
  python3 - "$out" "$lx" "$ly" <<PY
import sys
out, lx, ly = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
def load(name):
    data = open(f"{out}/{name}", "rb").read()
    parts = data.split(b"\n", 3)
    w, h = map(int, parts[1].split())
    return w, h, parts[3]
w, h, after = load("after.ppm")
def px(buf, x, y):
    i = (y * w + x) * 3
    return tuple(buf[i:i + 3])
# The status labels of both circuits: green text of "включена".
for left in (6, 448):
    greens = sum(1 for x in range(lx + left + 100, lx + left + 280) for y in range(ly + 30, ly + 56)
                 if px(after, x, y) == (0, 128, 0))
    print("green pixels in status", left, greens)
    if greens < 30: sys.exit("status of circuit at %d is not green" % left)
print("status ok")
PY
  status=$?
  [ $status -eq 0 ] || exit $status
  # Close the line window; the plan then shows no mark for line 1.
  xdotool mousemove --window "$line" 690 544 click 1
  sleep 1
  "$grabber" grab "$out/closed.ppm"
  python3 - "$out" "$px" "$py" <<PY
import sys
out, px, py = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
def load(name):
    data = open(f"{out}/{name}", "rb").read()
    parts = data.split(b"\n", 3)
    return int(parts[1].split()[0]), parts[3]
w, before = load("before.ppm")
_, closed = load("closed.ppm")
def region(buf):
    return [tuple(buf[((py + y) * w + px + x) * 3:((py + y) * w + px + x) * 3 + 3])
            for y in range(425, 442) for x in range(225, 280)]
a, b = region(before), region(closed)
changed = sum(1 for p, q in zip(a, b) if p != q)
print("pixels of the line 1 mark that changed:", changed)
if changed < 20: sys.exit("the plan still shows the line 1 mark as before")
PY
' smoke "$program" "$grabber" "$pictures" "$out"
