#!/usr/bin/env bash
# Takes the handbook's pictures (desktop/handbook/images/) with the build's own grab tool,
# bench_grab_windows, so they show the windows as the program draws them now: the schematic,
# the distribution device, a line window and a fuse window with the worked example at 6 m/s,
# and cell 4 switched by hand. Not part of the build; run it after a build when a window's
# drawing changes, look at the pictures, and commit them.
# Usage: tools/handbook_screenshots.sh [BUILD_FOLDER]   (default: build/)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$here/build}" && pwd)"
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
# The program reads its illustrations from the working directory.
(cd "$here/pictures" && QT_QPA_PLATFORM=offscreen "$build/bench/bench_grab_windows" "$shots" >/dev/null)
images="$here/desktop/handbook/images"
mkdir -p "$images"
# picture of the handbook <- state and window of the grab
for pair in schematic:example-6-Form1 distribution:example-6-Form15 line:example-6-Ln1 \
  fuse:example-6-Pr4i5 cell:by-hand-jch4; do
  cp "$shots/${pair#*:}.png" "$images/${pair%%:*}.png"
done
ls -l "$images"
