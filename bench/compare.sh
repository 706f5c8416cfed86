#!/usr/bin/env bash
# The performance table for two builds of the program, before and after a change, taken in
# one run with the two interleaved so that the machine's state weighs on both alike:
#   - start-up to the painted schematic, as a ratio to a bare Qt window (bench_map_watch);
#   - CPU of the program and its X server (scheduled time of both, from /proc, all threads),
#     the worked example's plant chosen, at 0, 8 and 11 m/s, as a ratio to the bare Qt program
#     turning two rotors (bench_bare_window --turn), over interleaved rounds, each case on a
#     virtual display of its own;
#   - a slider step with the repaint it causes, offscreen, the median of repetitions
#     (bench_schematic), with and without the distribution device window shown;
#   - the longest wait of a press sent during the first second after the first paint
#     (bench_map_watch --clicks on the "Real" button, moving off before each release);
#   - each window's first opening, show until first paint (bench_window_open);
#   - the resident memory with ten windows open against a bare Qt program with ten windows.
# Both folders need the program and the benchmarks built (bench/ of the after tree copied into
# the before tree where the before tree lacks one). The bare program and the watcher are
# taken from the after build for both.
# Usage: bench/compare.sh BEFORE_BUILD AFTER_BUILD [rounds (4)] [seconds per CPU case (10)]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
source "$here/bench/lib.sh"
if [ $# -lt 2 ]; then
  echo "usage: $0 BEFORE_BUILD AFTER_BUILD [rounds] [seconds]" >&2
  exit 2
fi
before="$(cd "$1" && pwd)"
after="$(cd "$2" && pwd)"
rounds="${3:-4}"
seconds="${4:-10}"
for b in "$before" "$after"; do
  for f in src/zaryanka bench/bench_plant_driver bench/bench_schematic bench/bench_window_open; do
    [ -x "$b/$f" ] || { echo "missing $b/$f (build it first)" >&2; exit 2; }
  done
done
watch="$after/bench/bench_map_watch"
bare="$after/bench/bench_bare_window"
export XDG_RUNTIME_DIR="$(mktemp -d)"
cd "$here/pictures"  # the program reads its pictures from the working folder
started_at=$(date +%s)
now_ns() { date +%s%N; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b == 0 || a == "nan" || b == "nan") print "nan"; else printf "%.2f\n", a / b }'; }

# --- start-up ---------------------------------------------------------------------------
echo "start-up (20 interleaved triples) ..." >&2
start_display
declare -a su_bare=() su_before=() su_after=()
map_run() {
  local out
  out="$(DISPLAY="$display" timeout -k 2 40 "$watch" --timeout 30 "$@")" || { echo "run failed: $*" >&2; return 0; }
  echo "${out%% *}"
}
map_run "$before/src/zaryanka" >/dev/null  # warm the caches once
map_run "$after/src/zaryanka" >/dev/null
map_run "$bare" >/dev/null
for _ in $(seq 1 20); do
  v="$(map_run "$bare")"; [ -n "$v" ] && su_bare+=("$v")
  v="$(map_run "$before/src/zaryanka")"; [ -n "$v" ] && su_before+=("$v")
  v="$(map_run "$after/src/zaryanka")"; [ -n "$v" ] && su_after+=("$v")
done

# --- the longest wait of a press in the first second -------------------------------------
echo "presses during the first second (6 rounds) ..." >&2
declare -a cl_before=() cl_after=()
click_run() {
  local out
  out="$(DISPLAY="$display" timeout -k 2 40 "$watch" --timeout 30 --clicks 603 16 1000 "$@")" ||
    { echo "run failed: $*" >&2; return 0; }
  echo "${out%% *}"
}
for _ in $(seq 1 6); do
  v="$(click_run "$before/src/zaryanka")"; [ -n "$v" ] && cl_before+=("$v")
  v="$(click_run "$after/src/zaryanka")"; [ -n "$v" ] && cl_after+=("$v")
done

# --- first opening of each window ---------------------------------------------------------
echo "first opening of each window (3 rounds) ..." >&2
opens="$(mktemp -d)"
for r in 1 2 3; do
  for side in before after; do
    b="$before"; [ "$side" = after ] && b="$after"
    DISPLAY="$display" timeout -k 2 120 "$b/bench/bench_window_open" --plant >"$opens/$side.$r" 2>/dev/null ||
      echo "window opening run failed ($side)" >&2
  done
done
stop_pid "$server"

# --- CPU of program and X server ----------------------------------------------------------
# load_run COMMAND...: sets result to the per cent of one core used by the command and its
# own X server over the measuring window, after two and a half seconds of start. (Not in a
# command substitution: what it starts stays known to the clean-up.)
load_run() {
  start_display
  DISPLAY="$display" "$@" >/dev/null 2>&1 &
  local pid=$!
  bench_started+=("$pid")
  sleep 2.5
  local t0 p0 x0 t1 p1 x1
  t0=$(now_ns); p0=$(sched_ns "$pid"); x0=$(sched_ns "$server")
  sleep "$seconds"
  t1=$(now_ns); p1=$(sched_ns "$pid"); x1=$(sched_ns "$server")
  stop_pid "$pid"
  stop_pid "$server"
  result="$(awk -v p=$((p1 - p0)) -v x=$((x1 - x0)) -v t=$((t1 - t0)) 'BEGIN { printf "%.4f\n", 100 * (p + x) / t }')"
}
declare -A cpu=()
for r in $(seq 1 "$rounds"); do
  echo "CPU round $r of $rounds ($((7 * seconds + 25)) s) ..." >&2
  load_run "$bare" --turn
  cpu[bare,$r]="$result"
  for wind in 0 80 110; do
    load_run "$before/bench/bench_plant_driver" --wind "$wind"
    cpu[before,$wind,$r]="$result"
    load_run "$after/bench/bench_plant_driver" --wind "$wind"
    cpu[after,$wind,$r]="$result"
  done
done

# --- memory -------------------------------------------------------------------------------
echo "memory (3 rounds) ..." >&2
mem_run() {
  start_display
  DISPLAY="$display" "$@" >/dev/null 2>&1 &
  local pid=$!
  bench_started+=("$pid")
  sleep 3
  result="$(rss_kib "$pid")"
  stop_pid "$pid"
  stop_pid "$server"
}
declare -a mem_before=() mem_after=()
for _ in 1 2 3; do
  mem_run "$bare" 10
  b10="$result"
  mem_run "$before/bench/bench_plant_driver" --wind 80 --open 10
  pb="$result"
  mem_run "$after/bench/bench_plant_driver" --wind 80 --open 10
  pa="$result"
  mem_before+=("$(awk -v p="$pb" -v b="$b10" 'BEGIN { printf "%.3f\n", p / b }')")
  mem_after+=("$(awk -v p="$pa" -v b="$b10" 'BEGIN { printf "%.3f\n", p / b }')")
done

# --- slider step, offscreen ---------------------------------------------------------------
echo "slider step (offscreen) ..." >&2
slider_median() {  # build, benchmark name: median microseconds
  QT_QPA_PLATFORM=offscreen timeout -k 2 300 "$1/bench/bench_schematic" \
    --benchmark_filter="^$2\$" --benchmark_repetitions=9 --benchmark_min_time=0.2 \
    --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
    awk -F, -v n="\"$2_median\"" '$1 == n { printf "%.1f\n", $3 }'
}
st_before="$(slider_median "$before" BM_SliderStepWithItsRepaint)"
st_after="$(slider_median "$after" BM_SliderStepWithItsRepaint)"
sd_before="$(slider_median "$before" BM_DistributionSliderStepWithItsRepaint)"
sd_after="$(slider_median "$after" BM_DistributionSliderStepWithItsRepaint)"

# --- the table ----------------------------------------------------------------------------
sb="$(median "${su_bare[@]}")"
su_b="$(ratio "$(median "${su_before[@]}")" "$sb")"
su_a="$(ratio "$(median "${su_after[@]}")" "$sb")"
cpu_cell() {  # side wind: "x.xx× (y.yy %)" — median over the rounds of the ratio to that round's bare program
  local side="$1" wind="$2" ratios=() pcts=() r
  for r in $(seq 1 "$rounds"); do
    ratios+=("$(awk -v a="${cpu[$side,$wind,$r]}" -v b="${cpu[bare,$r]}" 'BEGIN { printf "%.4f\n", a / b }')")
    pcts+=("${cpu[$side,$wind,$r]}")
  done
  awk -v r="$(median "${ratios[@]}")" -v p="$(median "${pcts[@]}")" 'BEGIN { printf "%.2f× (%.3f %% of a core)", r, p }'
}
bare_pcts=()
for r in $(seq 1 "$rounds"); do bare_pcts+=("${cpu[bare,$r]}"); done
open_cell() {  # side: the slowest window's median first opening, and the line window's
  python3 - "$opens" "$1" <<'PY'
import glob, statistics, sys
folder, side = sys.argv[1], sys.argv[2]
times = {}
for path in sorted(glob.glob(f"{folder}/{side}.*")):
    for line in open(path):
        name, ms = line.split()
        if float(ms) >= 0:
            times.setdefault(name, []).append(float(ms))
med = {w: statistics.median(v) for w, v in times.items()}
if med:
    worst = max(med, key=med.get)
    print(f"slowest {worst} {med[worst]:.1f} ms; Ln1 {med.get('Ln1', float('nan')):.1f} ms", end="")
PY
}
cl_cell() {
  local a=("$@")
  awk -v m="$(median "${a[@]}")" -v x="$(printf '%s\n' "${a[@]}" | sort -g | tail -1)" \
    'BEGIN { printf "%.1f ms (worst run %.1f ms)", m, x }'
}
echo
echo "Bare Qt program turning two rotors: $(median "${bare_pcts[@]}") % of a core (program + X, median of $rounds rounds)"
echo "Bare window start-up: $sb ms (median)"
echo
echo "| figure | before | after | goal |"
echo "|---|---|---|---|"
echo "| start-up to the painted schematic vs a bare Qt window | ${su_b}× | ${su_a}× | ≤ 1.3× |"
echo "| CPU of program + X, plant chosen, 0 m/s, vs the bare rotor program | $(cpu_cell before 0) | $(cpu_cell after 0) | ≤ 0.1 % of a core |"
echo "| the same, 8 m/s | $(cpu_cell before 80) | $(cpu_cell after 80) | ≤ 0.9× |"
echo "| the same, 11 m/s | $(cpu_cell before 110) | $(cpu_cell after 110) | ≤ 0.9× |"
echo "| slider step with its repaint (offscreen, median) | ${st_before} µs | ${st_after} µs | ≤ 300 µs |"
echo "| the same, distribution device window shown, its slider | ${sd_before} µs | ${sd_after} µs | ≤ 300 µs |"
echo "| longest wait of a press in the first second after the first paint (median of runs) | $(cl_cell "${cl_before[@]}") | $(cl_cell "${cl_after[@]}") | ≤ 16 ms |"
echo "| first open of a window, show until first paint (median of 3) | $(open_cell before) | $(open_cell after) | every window ≤ 16 ms |"
echo "| memory, 10 windows open, vs 10 bare windows | $(median "${mem_before[@]}")× | $(median "${mem_after[@]}")× | ≤ 1.5× |"
echo
echo "first opening per window, ms (median of 3), before → after:"
python3 - "$opens" <<'PY'
import glob, statistics, sys
folder = sys.argv[1]
def medians(side):
    times = {}
    for path in sorted(glob.glob(f"{folder}/{side}.*")):
        for line in open(path):
            name, ms = line.split()
            if float(ms) >= 0:
                times.setdefault(name, []).append(float(ms))
    return {w: statistics.median(v) for w, v in times.items()}
b, a = medians("before"), medians("after")
cells = [f"{w} {b[w]:.1f}→{a.get(w, float('nan')):.1f}" for w in b]
for i in range(0, len(cells), 6):
    print("  ".join(cells[i:i + 6]))
PY
echo
echo "took $(( $(date +%s) - started_at )) s"
