#!/usr/bin/env bash
# The teacher's grading of a class's lab work: `zaryanka --grade` on 30 students' files (the
# variants of the tests' task, each holding its reference design) without a display, with the
# CSV written, timed over N runs (default 10). Prints the median and the slowest run against the
# anchor, a second for the 30 files.
# Usage: bench/grade_projects.sh [runs] [build folder]   (default: build/)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-10}"
build="$(cd "${2:-$here/build}" && pwd)"
program="$build/src/zaryanka"
task="$here/tests/app/data/lab.zaryanka-task"
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
python3 -c '
import sys
print("\n".join(f"{i};Ученик{i} А.Б.;ЭС-21" for i in range(1, 31)))' >"$folder/группа.csv"
env -u DISPLAY "$program" --variants "$task" "$folder/группа.csv" "$folder/выдано" >/dev/null
mkdir "$folder/сдано"
python3 - "$folder/выдано" "$folder/сдано" <<'PY'
import json, sys
out, to = sys.argv[1], sys.argv[2]
key = json.load(open(f"{out}/ключ.json", encoding="utf-8"))
refs = {v["variant"]: v["reference"]["project"] for v in key["variants"]}
for s in key["students"]:
    design = refs[s["variant"]]
    design["assignment"] = json.load(open(f"{out}/{s['file']}", encoding="utf-8"))["assignment"]
    json.dump(design, open(f"{to}/{s['file']}", "w", encoding="utf-8"), ensure_ascii=False)
PY
times=()
for _ in $(seq 1 "$runs"); do
  start=$(date +%s%N)
  env -u DISPLAY -u WAYLAND_DISPLAY "$program" --grade "$task" "$folder/сдано"/*.zaryanka \
    --csv "$folder/оценки.csv" >/dev/null
  end=$(date +%s%N)
  times+=($(((end - start) / 1000000)))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
median=${sorted[$((runs / 2))]}
slowest=${sorted[$((runs - 1))]}
echo "zaryanka --grade, 30 files: median ${median} ms, slowest ${slowest} ms (anchor: 1000 ms)"
