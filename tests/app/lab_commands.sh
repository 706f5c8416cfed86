#!/usr/bin/env bash
# The real program's lab commands with no display and no Qt platform at all: a register in the
# Windows code page with commas gives the same files twice; the reference designs graded give
# full marks and a CSV that python's csv module reads back with the Cyrillic names intact, a
# decimal comma and one row per student; bad task and list files get the file and the line,
# exit 2 and write nothing.
# Usage: lab_commands.sh PROGRAM DATA_FOLDER
set -u
program="$1"
data="$2"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}
task="$data/lab.zaryanka-task"

# Thirty students, as a spreadsheet under Windows exports them.
python3 - "$work/группа.csv" <<'EOF'
import sys
rows = ["Номер,ФИО,Группа"] + [f"{i},Ученикова{i} Ё.Я.,ЭС-21" for i in range(1, 31)]
open(sys.argv[1], "wb").write(("\r\n".join(rows) + "\r\n").encode("cp1251"))
EOF
"$program" --variants "$task" "$work/группа.csv" "$work/раз" >/dev/null || fail "--variants exited $?"
"$program" --variants "$task" "$work/группа.csv" "$work/два" >/dev/null || fail "--variants exited $?"
diff -r "$work/раз" "$work/два" >/dev/null || fail "the same task and list gave different files"
[ -f "$work/раз/07 Ученикова7 Ё.Я.zaryanka" ] || fail "no file named after the seventh student"

# The reference designs of the key, each in its student's file.
mkdir "$work/сдано"
python3 - "$work/раз" "$work/сдано" <<'EOF'
import json, sys
out, to = sys.argv[1], sys.argv[2]
key = json.load(open(f"{out}/ключ.json", encoding="utf-8"))
refs = {v["variant"]: v["reference"]["project"] for v in key["variants"]}
for s in key["students"]:
    handed = json.load(open(f"{out}/{s['file']}", encoding="utf-8"))
    design = refs[s["variant"]]
    design["assignment"] = handed["assignment"]
    json.dump(design, open(f"{to}/{s['file']}", "w", encoding="utf-8"), ensure_ascii=False)
EOF
"$program" --grade "$task" "$work/сдано"/*.zaryanka --csv "$work/оценки.csv" >"$work/out.txt" ||
  fail "--grade exited $? on the reference designs"
python3 - "$work/оценки.csv" <<'EOF' || fail "the CSV does not read back"
import csv, sys
raw = open(sys.argv[1], "rb").read()
assert raw.startswith(b"\xef\xbb\xbf"), "no byte order mark"
rows = list(csv.reader(open(sys.argv[1], encoding="utf-8-sig", newline=""), delimiter=";"))
head, body = rows[0], rows[1:]
assert len(body) == 30, f"{len(body)} rows"
names = sorted(r[head.index("Ученик")] for r in body)
assert names == sorted(f"Ученикова{i} Ё.Я." for i in range(1, 31)), names[:3]
total = head.index("Сумма")
assert all(r[total] == r[head.index("Из")] == "36" for r in body), [r[total] for r in body][:3]
fuse = next(i for i, h in enumerate(head) if h.endswith("(0,5)"))
assert all(r[fuse] == "0,5" for r in body), [r[fuse] for r in body][:3]
assert all(r[-1] == "" for r in body), [r[-1] for r in body if r[-1]][:1]
print("CSV: 30 rows, names intact, 36 of 36, decimal comma")
EOF

# Bad files: the message names the file and the line, the exit is 2, nothing is written.
printf '{\n"format": "zaryanka-task",\n"version": 1,\n"title": "Т"\n"text": ""}\n' >"$work/плохое.zaryanka-task"
printf 'Номер;ФИО\n1;Иванов И.И.\n1;Петров П.П.\n' >"$work/плохой.csv"
expect_refusal() {
  local message="$1" made="$2"
  shift 2
  local err status=0
  err=$("$program" "$@" 2>&1 >/dev/null) || status=$?
  [ "$status" -eq 2 ] || fail "$* exited $status, not 2"
  grep -qF "$message" <<<"$err" || fail "$*: «$err» does not say «$message»"
  [ ! -e "$made" ] || fail "$*: $made was written"
  echo "$message"
}
expect_refusal "Задание «плохое.zaryanka-task», строка 5:" "$work/нет" \
  --variants "$work/плохое.zaryanka-task" "$work/группа.csv" "$work/нет"
expect_refusal "Список «плохой.csv», строка 3: номер 1 уже был выше" "$work/нет" \
  --variants "$task" "$work/плохой.csv" "$work/нет"
expect_refusal "Задание «плохое.zaryanka-task», строка 5:" "$work/нет.csv" \
  --grade "$work/плохое.zaryanka-task" "$work/сдано/01 Ученикова1 Ё.Я.zaryanka" --csv "$work/нет.csv"
echo PASS
