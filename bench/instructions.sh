#!/usr/bin/env bash
# Instruction counts (valgrind's callgrind) of the costs the timing benchmarks measure, for a
# build: repeatable on a loaded machine where wall-clock figures are not. Offscreen platform.
#   - one slider step with its repaint, one with the distribution device window shown, one
#     rotor frame, one shared 100 ms tick with nothing shown at 0 m/s (bench_schematic, per
#     call of its step functions);
#   - the creation of every window after the schematic and each window's first opening
#     (bench_window_open --plant: the constructors and show() of each window).
# Usage: bench/instructions.sh [build folder]   (default: build/)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$here/build}" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$here/pictures"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work"

step() {  # name, benchmark, toggle function
  local out="$work/$2.out"
  ZARYANKA_BENCH_ITERATIONS=20 valgrind --tool=callgrind --callgrind-out-file="$out" --toggle-collect="*$3*" \
    "$build/bench/bench_schematic" --benchmark_filter="^$2(/|\$)" \
    >/dev/null 2>&1
  local total calls
  total="$(callgrind_annotate "$out" 2>/dev/null | awk '/PROGRAM TOTALS/ {gsub(",", "", $1); print $1}')"
  calls="$(python3 "$here/bench/callgrind_calls.py" "$out" "$3")"
  awk -v n="$1" -v t="$total" -v c="$calls" 'BEGIN { printf "%-52s %12.0f instructions a call (%d calls)\n", n, t / c, c }'
}
step "slider step with its repaint" BM_SliderStepWithItsRepaint benchSliderStep
step "distribution window shown, its slider step" BM_DistributionSliderStepWithItsRepaint benchSliderStep
step "shared 100 ms tick, nothing shown, 0 m/s" BM_IdleTick benchIdleTick
step "rotor frame (both rotors, 12 m/s)" BM_RotorFrame benchRotorFrame

out="$work/open.out"
valgrind --tool=callgrind --callgrind-out-file="$out" "$build/bench/bench_window_open" --plant \
  >/dev/null 2>&1
callgrind_annotate --inclusive=yes --threshold=100 "$out" 2>/dev/null >"$work/open.txt"
ir() { awk -v f="$1" 'index($0, f) { gsub(",", "", $1); print $1; exit }' "$work/open.txt"; }
printf '%-52s %12s instructions\n' "creation of the 38 windows after the schematic" "$(ir 'WindowSet::createRest(')"
printf '%-52s %12s instructions\n' "label set-ups (placeLabel and kin)" \
  "$(ir '::setUp(QLabel')"
echo "each window's constructor:"
for cls in TForm2 TForm3 TForm4 TForm5 TForm6 TForm11 TForm12 TForm13 TForm14 TForm15 TForm16 \
  Tjch4 Tjch1 TJchSex TLn1 TLn2 TLn3 TPr4i5 TForm7 TForm8; do
  printf '  %-10s %12s\n' "$cls" "$(ir "$cls::$cls(")"
done

# Each window's first opening: one profile per window, cut where the benchmark asks for the
# next window, so each holds its making (when made on demand), opening, first paint and hiding.
mkdir -p "$work/opens"
valgrind --tool=callgrind --callgrind-out-file="$work/opens/cg.out" --dump-before='benchWindowOpening' \
  "$build/bench/bench_window_open" --plant >"$work/opens/names" 2>/dev/null
echo "each window's first opening (making on demand, show, first paint, hide):"
names=($(awk '{print $1}' "$work/opens/names"))
line=""
for i in "${!names[@]}"; do
  f="$work/opens/cg.out.$((i + 2))"
  ir="$(awk '/^summary:|^totals:/ {print $2; exit}' "$f")"
  line+="$(printf '%s %.1fM  ' "${names[$i]}" "$(awk -v n="$ir" 'BEGIN { print n / 1e6 }')")"
  if [ $(((i + 1) % 8)) -eq 0 ]; then echo "  $line"; line=""; fi
done
[ -z "$line" ] || echo "  $line"
