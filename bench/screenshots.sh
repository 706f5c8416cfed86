#!/usr/bin/env bash
# Pictures of the schematic as the X server shows it, for comparing the drawing before and
# after a change: the program as started, and the worked example's plant at 0 and 8 m/s
# (bench_plant_driver), each taken 1.5 s after the first paint. Writes PPM pictures into FOLDER;
# compare two folders with bench/compare_pictures.py.
# Usage: bench/screenshots.sh FOLDER   (after a build into build/)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
folder="$(mkdir -p "$1" && cd "$1" && pwd)"
build="$here/build"
display=":$((300 + RANDOM % 100))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
export DISPLAY="$display"
export XDG_RUNTIME_DIR="$(mktemp -d)"
for _ in $(seq 1 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
cd "$here/pictures"
shot() {
  local name="$1"
  shift
  "$build/bench/bench_map_watch" --shot "$folder/$name.ppm" 1500 "$@" >/dev/null
  echo "$folder/$name.ppm"
}
shot started "$build/src/zaryanka"
shot plant-0 "$build/bench/bench_plant_driver" --wind 0
shot plant-8 "$build/bench/bench_plant_driver" --wind 80
