#!/usr/bin/env bash
# Start-up of the real program against the bare Qt window: N pairs (default 40), run
# interleaved on one virtual display, each timed by bench_map_watch from exec until its window
# is mapped and first painted. Prints both medians and their ratio.
# Usage: bench/startup.sh [pairs]   (after a build into build/)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
pairs="${1:-40}"
build="$here/build"
display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
export DISPLAY="$display"
export XDG_RUNTIME_DIR="$(mktemp -d)"
for _ in $(seq 1 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
cd "$here/pictures"  # the program reads its pictures from the working folder
program=()
bare=()
run() { "$build/bench/bench_map_watch" "$@" | awk '{print $1}'; }
run "$build/src/zaryanka" >/dev/null  # warm the caches once: fonts, libraries
run "$build/bench/bench_bare_window" >/dev/null
for _ in $(seq 1 "$pairs"); do
  program+=("$(run "$build/src/zaryanka")")
  bare+=("$(run "$build/bench/bench_bare_window")")
done
median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
p="$(median "${program[@]}")"
b="$(median "${bare[@]}")"
awk -v p="$p" -v b="$b" -v n="$pairs" \
  'BEGIN { printf "start-up to the painted window, %d pairs: program %.1f ms, bare window %.1f ms, ratio %.2f\n", n, p, b, p / b }'
