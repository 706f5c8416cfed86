#!/usr/bin/env bash
# The teachers' check of a class's projects: `zaryanka --check` on 30 project files (the worked
# example and a design that passes, alternately) without a display, timed over N runs (default
# 10). Prints the median and the slowest run against the anchor, a second for the 30 files.
# Usage: bench/check_projects.sh [runs] [build folder]   (default: build/)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-10}"
build="$(cd "${2:-$here/build}" && pwd)"
program="$build/src/zaryanka"
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
for i in $(seq 1 30); do
  if ((i % 2)); then from=example; else from=passing; fi
  cp "$here/tests/app/data/$from.zaryanka" "$folder/ученик $i.zaryanka"
done
times=()
for _ in $(seq 1 "$runs"); do
  start=$(date +%s%N)
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY "$program" --check "$folder"/*.zaryanka >/dev/null || status=$?
  end=$(date +%s%N)
  [ "$status" -eq 1 ] || { echo "unexpected exit status $status" >&2; exit 1; }
  times+=($(((end - start) / 1000000)))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
median=${sorted[$((runs / 2))]}
slowest=${sorted[$((runs - 1))]}
echo "zaryanka --check, 30 files: median ${median} ms, slowest ${slowest} ms (anchor: 1000 ms)"
