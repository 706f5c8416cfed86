#!/usr/bin/env bash
# The real program's `--report FILE OUT.pdf` with no display: it writes the lab report of a
# saved project and exits as `--check` does (1 for the worked example, whose fuse sets end
# "Авар.", 0 for a design that passes, 2 for a file that is not a project or a report that
# cannot be written, with the reason on stderr). The PDF holds every section and the figures.
# Usage: report_without_display.sh PROGRAM DATA_FOLDER
set -u
program="$1"
data="$2"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
expect() {
  local want="$1"
  shift
  local err status=0
  err=$("$program" --report "$@" 2>&1 >/dev/null) || status=$?
  [ "$status" -eq "$want" ] || { echo "FAIL: --report $* exited $status, not $want: $err"; exit 1; }
  echo "--report $*: $status"
}
expect 1 "$data/example.zaryanka" "$out/example.pdf"
expect 0 "$data/passing.zaryanka" "$out/passing.pdf"
expect 2 "$0" "$out/not-a-project.pdf"
expect 2 "$data/example.zaryanka"
expect 2 "$data/example.zaryanka" "$out/no/such/folder/report.pdf"
[ ! -e "$out/not-a-project.pdf" ] || { echo "FAIL: a report of a file that is no project"; exit 1; }

text=$(pdftotext "$out/example.pdf" - | tr -s ' \n' '  ')
for heading in "1. Цель работы" "2. Задание и исходные данные" "3. Расчёт линий электропередачи" \
  "4. Выбор предохранителей" "5. Баланс мощности" "6. Режимы во всём диапазоне скоростей ветра" \
  "7. Энергия за год" "8. Выполнение требований" "9. Выводы" "10. Контрольные вопросы"; do
  grep -qF "$heading" <<<"$text" || { echo "FAIL: the report has no «$heading»"; exit 1; }
done
# Line 1 f=const of the worked example, and the balance at the check's speeds.
for figure in "= 107,1 A" "3,52 % ≤ 5 % → «Выполняется»" "Баланс мощности при скорости ветра 12 м/сек" \
  "200 A > 74,65 A → «Не выполняется»"; do
  grep -qF "$figure" <<<"$text" || { echo "FAIL: the report has no «$figure»"; exit 1; }
done
echo PASS
