#!/usr/bin/env bash
# The tree keeps the committed style (.clang-format): every C++ file of src/, tests/, bench/
# and tools/ as clang-format would write it. A file that differs is named with its lines.
# Usage: clang_format_test.sh SOURCE_FOLDER
set -u
cd "$1" || exit 1
command -v clang-format >/dev/null || { echo "clang-format is not installed (scripts/setup.sh)"; exit 77; }
mapfile -t files < <(find src tests bench tools -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
[ "${#files[@]}" -gt 0 ] || { echo "no C++ files under $1"; exit 1; }
clang-format --dry-run --Werror "${files[@]}" || {
  echo "FAIL: run clang-format -i on the files above"
  exit 1
}
echo "${#files[@]} files in the committed style"
