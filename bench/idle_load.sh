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
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-20}"
build="$here/build"
hz="$(getconf CLK_TCK)"
cd "$here/pictures"
export XDG_RUNTIME_DIR="$(mktemp -d)"

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
rss_kib() { awk '/VmRSS/ {print $2}' "/proc/$1/status"; }

# start_on_display COMMAND...: a fresh Xvfb and the command on it; sets server and pid.
start_on_display() {
  local display=":$((200 + RANDOM % 100))"
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  server=$!
  for _ in $(seq 1 50); do DISPLAY="$display" xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  DISPLAY="$display" "$@" >/dev/null 2>&1 &
  pid=$!
  sleep 3  # past start-up
}
stop_display() {
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
}

measure_load() {
  local label="$1"
  shift
  start_on_display "$@"
  local p0 x0 p1 x1
  p0="$(ticks "$pid")"
  x0="$(ticks "$server")"
  sleep "$seconds"
  p1="$(ticks "$pid")"
  x1="$(ticks "$server")"
  stop_display
  awk -v l="$label" -v p=$((p1 - p0)) -v x=$((x1 - x0)) -v s="$seconds" -v hz="$hz" \
    'BEGIN { printf "%-34s program %5.2f %%  X server %5.2f %%  together %5.2f %% of one core\n", l, 100 * p / (s * hz), 100 * x / (s * hz), 100 * (p + x) / (s * hz) }'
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
