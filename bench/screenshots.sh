#!/usr/bin/env bash
# Pictures of the schematic as the X server shows it, for comparing the drawing before and
# after a change: the program as started, and the worked example's plant at 0, 8 and 11 m/s
# (bench_plant_driver), each taken 1.5 s after the first paint. Writes PPM pictures into FOLDER;
# compare two folders with bench/compare_pictures.py.
# Usage: bench/screenshots.sh FOLDER [build folder]   (default: build/)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
source "$here/bench/lib.sh"
folder="$(mkdir -p "$1" && cd "$1" && pwd)"
build="$(cd "${2:-$here/build}" && pwd)"
start_display
export DISPLAY="$display"
export XDG_RUNTIME_DIR="$(mktemp -d)"
cd "$here/pictures"
shot() {
  local name="$1"
  shift
  timeout -k 2 40 "$build/bench/bench_map_watch" --timeout 30 --shot "$folder/$name.ppm" 1500 "$@" >/dev/null
  echo "$folder/$name.ppm"
}
shot started "$build/src/zaryanka"
shot plant-0 "$build/bench/bench_plant_driver" --wind 0
shot plant-8 "$build/bench/bench_plant_driver" --wind 80
shot plant-11 "$build/bench/bench_plant_driver" --wind 110
