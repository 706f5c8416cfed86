#!/usr/bin/env bash
# Load of the program left untouched, each case on its own virtual display so that the X
# server's share is the program's: the real program as started (no plant), then the worked
# example's plant chosen at 0, 8 and 11 m/s (bench_plant_driver: the program's windows, the
# plant written into the blocks), each measured over a window of seconds (default 20) after
# a few seconds of start; then the bare Qt window turning two plain rotors at the same frame
# rate, the least the toolkit pays for the animation. Prints the CPU per cent of one core of the program and of the X
# server. Then the resident memory with the schematic and nine more windows open, against a
# bare Qt program with one and with ten empty windows of the schematic's size.
# Usage: bench/idle_load.sh [seconds]   (after a build into build/)
# The CPU is the scheduled time of all threads (from /proc), not 10 ms ticks. bench/compare.sh
# takes the same figures for two builds side by side, over interleaved rounds.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
source "$here/bench/lib.sh"
seconds="${1:-20}"
build="$here/build"
cd "$here/pictures"
export XDG_RUNTIME_DIR="$(mktemp -d)"

# start_on_display COMMAND...: a fresh Xvfb and the command on it; sets server and pid.
start_on_display() {
  start_display
  DISPLAY="$display" "$@" >/dev/null 2>&1 &
  pid=$!
  bench_started+=("$pid")
  sleep 3  # past start-up
}
stop_display() {
  stop_pid "$pid"
  stop_pid "$server"
}

measure_load() {
  local label="$1"
  shift
  start_on_display "$@"
  local p0 x0 p1 x1
  p0="$(sched_ns "$pid")"
  x0="$(sched_ns "$server")"
  sleep "$seconds"
  p1="$(sched_ns "$pid")"
  x1="$(sched_ns "$server")"
  stop_display
  awk -v l="$label" -v p=$((p1 - p0)) -v x=$((x1 - x0)) -v s="$seconds" \
    'BEGIN { t = s * 1e9; printf "%-34s program %5.2f %%  X server %5.2f %%  together %5.2f %% of one core\n", l, 100 * p / t, 100 * x / t, 100 * (p + x) / t }'
}

measure_memory() {
  local label="$1"
  shift
  start_on_display "$@"
  local kib
  kib="$(rss_kib "$pid")"
  stop_display
  awk -v l="$label" -v k="$kib" 'BEGIN { printf "%-34s resident %6.1f MiB\n", l, k / 1024 }'
  last_kib="$kib"
}

echo "CPU over $seconds s, untouched:"
measure_load "program as started, no plant" "$build/src/zaryanka"
for wind in 0 80 110; do
  measure_load "plant chosen, $((wind / 10)) m/s" "$build/bench/bench_plant_driver" --wind "$wind"
done
# The floor of the animation: what a bare Qt program pays to turn two plain rotors at the
# schematic's frame rate, repainting only their squares.
measure_load "bare Qt program, rotors turning" "$build/bench/bench_bare_window" --turn
echo "memory:"
measure_memory "program, 10 windows open" "$build/bench/bench_plant_driver" --wind 80 --open 10
program_kib="$last_kib"
measure_memory "bare Qt program, 1 window" "$build/bench/bench_bare_window" 1
bare1_kib="$last_kib"
measure_memory "bare Qt program, 10 windows" "$build/bench/bench_bare_window" 10
awk -v p="$program_kib" -v b="$bare1_kib" -v b10="$last_kib" \
  'BEGIN { printf "ratio to the bare program: %.2f (one window), %.2f (ten windows)\n", p / b, p / b10 }'
