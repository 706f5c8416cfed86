#!/usr/bin/env bash
# The real program on a virtual display: "Пр. проекта" loads the worked example (the plan's
# six "НЕ ВЫБ." marks go, "Линия 1" shows both circuits switched on), the slider is moved to
# a low wind, to 12,0 m/s and to 14,0 m/s, and the button pressed again brings the marks back.
# Screens are kept in the output folder (PPM and PNG) for a look.
set -u
program="$1"
grabber="$2"
pictures="$3"
out="${4:-/tmp/zaryanka_example_smoke}"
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
  grab() { "$grabber" grab "$out/$1.ppm"; }
  marks() {  # $1: shot, $2: "shown" or "hidden"
    grab "$1"
    python3 - "$out/$1.ppm" "$px" "$py" "$2" <<PY
import sys
path, px, py, want = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
data = open(path, "rb").read(); parts = data.split(b"\n", 3)
w = int(parts[1].split()[0]); buf = parts[3]
def white(x, y):
    i = ((py + y) * w + px + x) * 3
    return tuple(buf[i:i + 3]) == (255, 255, 255)
# Label21, Label49, Label50, Label53, Label55, Label59: a white label behind black text.
marks = [(122, 44), (122, 125), (72, 234), (225, 425), (219, 132), (663, 234)]
shown = [sum(white(x + dx, y + dy) for dx in range(0, 30) for dy in range(0, 10)) > 100
         for x, y in marks]
print("НЕ ВЫБ. marks shown:", shown)
ok = all(shown) if want == "shown" else not any(shown)
sys.exit(0 if ok else "the marks are not %s" % want)
PY
  }
  # The program answers in its own time: a check of the screen is made again until it
  # passes, for up to 10 s, and its last result is the one shown.
  eventually() {
    for i in $(seq 1 30); do "$@" >/dev/null 2>&1 && break; sleep 0.3; done
    "$@"
  }
  eventually marks start shown || exit 1
  # "Пр. проекта"
  xdotool mousemove --window "$plan" 532 16 click 1
  eventually marks loaded hidden || exit 1
  # The focus is on the slider: a low wind, 12,0 m/s, 14,0 m/s, key by key (0,1 m/s each).
  xdotool key --delay 5 --repeat 60 Right; sleep 1; grab wind_6
  xdotool key --delay 5 --repeat 60 Right; sleep 1; grab wind_12
  xdotool key --delay 5 --repeat 20 Right; sleep 1; grab wind_14
  xdotool key --delay 5 --repeat 140 Left; sleep 1
  # "Линия 1": both circuits "включена" (green status text).
  xdotool mousemove --window "$plan" 235 412 click 1
  line=$(find "Линия 1") || { echo "the line window did not open"; exit 1; }
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$line")"
  lx=$X; ly=$Y
  line_on() {
    grab line1
  python3 - "$out/line1.ppm" "$lx" "$ly" <<PY
import sys
path, lx, ly = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
data = open(path, "rb").read(); parts = data.split(b"\n", 3)
w = int(parts[1].split()[0]); buf = parts[3]
for left in (6, 448):
    greens = sum(1 for x in range(lx + left + 100, lx + left + 280) for y in range(ly + 30, ly + 56)
                 if tuple(buf[((y * w) + x) * 3:((y * w) + x) * 3 + 3]) == (0, 128, 0))
    print("green pixels in the status of the circuit at", left, greens)
    if greens < 30: sys.exit("the circuit at %d is not on" % left)
PY
  }
  eventually line_on || exit 1
  xdotool mousemove --window "$line" 690 544 click 1
  sleep 1
  # "Обнуление"
  xdotool mousemove --window "$plan" 532 16 click 1
  eventually marks reset shown || exit 1
  for shot in start loaded wind_6 wind_12 wind_14 line1 reset; do
    python3 - "$out/$shot.ppm" "$out/$shot.png" "$px" "$py" <<PY
import sys, zlib, struct
src, dst, px, py = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
data = open(src, "rb").read(); parts = data.split(b"\n", 3)
w, h = map(int, parts[1].split()); buf = parts[3]
# The schematic only (its client area is 780 x 600 at most).
cw, ch = min(w - px, 800), min(h - py, 620)
rows = b"".join(b"\0" + buf[((py + y) * w + px) * 3:((py + y) * w + px + cw) * 3] for y in range(ch))
def chunk(t, d): return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d))
open(dst, "wb").write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", cw, ch, 8, 2, 0, 0, 0))
                      + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))
PY
  done
  echo "example project ok"
' smoke "$program" "$grabber" "$pictures" "$out"
