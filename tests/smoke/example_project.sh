#!/usr/bin/env bash
# The real program on a virtual display: "Пр. проекта" loads the worked example (the plan's
# six "НЕ ВЫБ." marks go, "Линия 1" shows both circuits switched on), the slider is moved to
# 6,0 m/s (the diesel set takes load), to 12,0 m/s (the wind carries the groups), to 14,0 m/s
# (the turbines trip, the diesel set takes the load) and back to 0, and the button pressed again brings the marks back. Screens are kept in the
# output folder (PPM and PNG) for a look.
# Usage: example_project.sh PROGRAM X_WINDOWS PICTURES [OUTPUT_FOLDER]
source "$(dirname "$0")/real_x.sh" "$@"
program="$1"
X_WINDOWS="$2"
out="${4:-/tmp/zaryanka_example_smoke}"
mkdir -p "$out"
cd "$3" || exit 1

# Label21, Label49, Label50, Label53, Label55, Label59: a white label behind black text.
marks_shown() {
  for xy in "122 44" "122 125" "72 234" "225 425" "219 132" "663 234"; do
    # shellcheck disable=SC2086 # x and y
    [ "$(colour_pixels "Зарянка" $xy 30 10 "255 255 255")" -gt 100 ] || return 1
  done
}
marks_hidden() {
  for xy in "122 44" "122 125" "72 234" "225 425" "219 132" "663 234"; do
    # shellcheck disable=SC2086
    [ "$(colour_pixels "Зарянка" $xy 30 10 "255 255 255")" -le 100 ] || return 1
  done
}
plan_shows() { real_x_colour_is "$plan" "$@"; } # X Y "R G B"
diesel_feeds() { plan_shows 165 200 "255 0 255"; }
turbines_tripped() { plan_shows 95 60 "255 255 255" && diesel_feeds; }
wind_feeds() { plan_shows 197 300 "255 255 0" && plan_shows 150 267 "255 255 255"; }
circuits_on() {
  for left in 6 448; do
    [ "$(colour_pixels "Линия 1" $((left + 100)) 30 180 26 "0 128 0")" -ge 30 ] || return 1
  done
}
grab() { "$X_WINDOWS" grab "$out/$1.ppm"; }

start_program "$program"
plan=$(find_window "^Зарянка$") || fail "no schematic"
wait_colour "$plan" 2 2 "0 153 153"
wait_until 10 marks_shown || fail "the НЕ ВЫБ. marks are not shown at start"
grab start
click "$plan" 532 16 # "Пр. проекта"
wait_until 10 marks_hidden || fail "the example did not hide the НЕ ВЫБ. marks"
grab loaded
# The focus is on the slider: key by key, 0,1 m/s each.
xdotool key --delay 5 --repeat 60 Right
wait_until 10 diesel_feeds || fail "at 6,0 m/s the diesel set does not feed"
grab wind_6
xdotool key --delay 5 --repeat 60 Right
wait_until 10 wind_feeds || fail "at 12,0 m/s the wind does not feed group 2, or the diesel still runs"
grab wind_12
xdotool key --delay 5 --repeat 20 Right
wait_until 10 turbines_tripped || fail "at 14,0 m/s the turbines did not trip to the diesel set"
grab wind_14
# Back to calm: the plan looks as at 14 m/s; the keys reach the program before the click
# that follows them.
xdotool key --delay 5 --repeat 140 Left
wait_until 10 diesel_feeds || fail "at 0 m/s the diesel set does not feed"

click "$plan" 235 412 # "Линия 1": both circuits "включена" (green status text)
line=$(find_window "^Линия 1$") || fail "the line window did not open"
wait_until 10 circuits_on || fail "the circuits of line 1 are not on"
grab line1
click "$line" 690 544 # "Закрыть"
wait_until 10 window_gone "^Линия 1$" || fail "the line window did not close"
click "$plan" 532 16 # "Обнуление"
wait_until 10 marks_shown || fail "the reset did not bring the НЕ ВЫБ. marks back"
grab reset

eval "$(xdotool getwindowgeometry --shell "$plan")"
for shot in start loaded wind_6 wind_12 wind_14 line1 reset; do
  python3 - "$out/$shot.ppm" "$out/$shot.png" "$X" "$Y" <<'PY'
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
