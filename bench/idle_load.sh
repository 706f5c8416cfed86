#!/usr/bin/env bash
# Idle load of the real program: starts it on a virtual display from pictures/, leaves it
# untouched and reports the CPU it used over a measuring window (default 20 s).
# Usage: bench/idle_load.sh [seconds]   (after a build into build/)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-20}"
cd "$here/pictures"
xvfb-run -a "$here/build/src/zaryanka" >/dev/null 2>&1 &
runner=$!
pid=""
for _ in $(seq 1 50); do
  pid="$(pgrep -n -x zaryanka || true)"
  [ -n "$pid" ] && break
  sleep 0.1
done
[ -n "$pid" ] || { echo "the program did not start"; exit 1; }
sleep 3  # past start-up
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
before="$(ticks "$pid")"
sleep "$seconds"
after="$(ticks "$pid")"
hz="$(getconf CLK_TCK)"
rss="$(awk '/VmRSS/ {print $2 " " $3}' "/proc/$pid/status")"
kill "$pid" 2>/dev/null || true
wait "$runner" 2>/dev/null || true
awk -v t=$((after - before)) -v s="$seconds" -v hz="$hz" -v rss="$rss" \
  'BEGIN { printf "idle CPU over %d s: %d ticks, %.2f %% of one core; resident memory %s\n", s, t, 100 * t / (s * hz), rss }'
