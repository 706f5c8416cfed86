#!/usr/bin/env bash
# Start-up of the real program against the bare Qt window: N pairs (default 40), run
# interleaved on one virtual display, each timed by bench_map_watch from exec until its window
# is mapped and first painted. Prints both medians and their ratio. Every run has a deadline;
# a run that fails is reported and left out, and nothing started here outlives the script.
# Usage: bench/startup.sh [pairs] [build folder]   (default: build/)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
source "$here/bench/lib.sh"
pairs="${1:-40}"
build="$(cd "${2:-$here/build}" && pwd)"
start_display
export DISPLAY="$display"
export XDG_RUNTIME_DIR="$(mktemp -d)"
cd "$here/pictures"  # the program reads its pictures from the working folder
program=()
bare=()
run() {
  local out
  if out="$(timeout -k 2 40 "$build/bench/bench_map_watch" --timeout 30 "$@")"; then
    echo "${out%% *}"
  else
    echo "start-up run failed: $*" >&2
  fi
}
run "$build/src/zaryanka" >/dev/null  # warm the caches once: fonts, libraries
run "$build/bench/bench_bare_window" >/dev/null
for _ in $(seq 1 "$pairs"); do
  p="$(run "$build/src/zaryanka")"
  b="$(run "$build/bench/bench_bare_window")"
  [ -n "$p" ] && program+=("$p")
  [ -n "$b" ] && bare+=("$b")
done
p="$(median "${program[@]}")"
b="$(median "${bare[@]}")"
awk -v p="$p" -v b="$b" -v n="${#program[@]}" \
  'BEGIN { printf "start-up to the painted window, %d pairs: program %.1f ms, bare window %.1f ms, ratio %.2f\n", n, p, b, p / b }'
