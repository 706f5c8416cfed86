#!/usr/bin/env bash
# The installed launcher changes to the pictures folder before it starts the program, so it
# must hand the program every file argument as an absolute path of the caller's folder, and
# every option as it came. The program is replaced by a stand-in that writes down its folder
# and the arguments it got; each case of the table starts the launcher from a folder whose
# name has a blank and Cyrillic letters.
set -u
build="$1"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "cmake --install failed"; exit 1; }
cat >"$prefix/libexec/zaryanka/zaryanka" <<'STUB'
#!/bin/sh
pwd -P >"$STUB_OUT.cwd"
: >"$STUB_OUT.args"
for arg in "$@"; do printf '%s\0' "$arg" >>"$STUB_OUT.args"; done
STUB
caller="$prefix/урок 1"
mkdir -p "$caller"
export STUB_OUT="$prefix/got"
pictures=$(cd "$prefix/share/zaryanka/pictures" && pwd -P)
failures=0

# check NAME ARGUMENT... ::: EXPECTED...   ("@" in an expected argument stands for the caller's
# folder)
check() {
  local name="$1"
  shift
  local given=() expected=()
  while [ "$1" != ":::" ]; do given+=("$1"); shift; done
  shift
  local arg
  for arg in "$@"; do expected+=("${arg//@/$caller}"); done
  rm -f "$STUB_OUT.args" "$STUB_OUT.cwd"
  (cd "$caller" && "$prefix/bin/zaryanka" "${given[@]}")
  local want
  want=$(mktemp)
  if [ ${#expected[@]} -gt 0 ]; then printf '%s\0' "${expected[@]}" >"$want"; else : >"$want"; fi
  if ! cmp -s "$want" "$STUB_OUT.args"; then
    echo "FAIL $name: the program got [$(tr '\0' '|' <"$STUB_OUT.args" 2>/dev/null)]," \
      "expected [$(tr '\0' '|' <"$want")]"
    failures=$((failures + 1))
  elif [ "$(cat "$STUB_OUT.cwd")" != "$pictures" ]; then
    echo "FAIL $name: the program ran in $(cat "$STUB_OUT.cwd"), not $pictures"
    failures=$((failures + 1))
  fi
  rm -f "$want"
}

check "no arguments" ::: 
check "relative file with a blank" "проект 2.zaryanka" ::: "@/проект 2.zaryanka"
check "file in a subfolder" "класс/a.zaryanka" ::: "@/класс/a.zaryanka"
check "parent folder" "../b.zaryanka" ::: "@/../b.zaryanka"
check "absolute file kept" "/srv/уроки/c.zaryanka" ::: "/srv/уроки/c.zaryanka"
check "shell characters stay literal" '$(touch x) *.zaryanka' ::: '@/$(touch x) *.zaryanka'
check "trailing line feed kept" $'d.zaryanka\n' ::: $'@/d.zaryanka\n'
check "check with several files, winds and json" \
  --check a.zaryanka /x/b.zaryanka --wind 6,12 --json c.zaryanka ::: \
  --check "@/a.zaryanka" /x/b.zaryanka --wind 6,12 --json "@/c.zaryanka"
check "wind value in one argument" --check a.zaryanka --wind=0,6 ::: --check "@/a.zaryanka" --wind=0,6
check "wind as the last argument" --check --wind ::: --check --wind
check "a file that looks like an option after --" --check -- -e.zaryanka --wind ::: \
  --check -- "@/-e.zaryanka" "@/--wind"
check "Qt options with a word and with a file" -platform xcb -stylesheet s.qss e.zaryanka ::: \
  -platform xcb -stylesheet "@/s.qss" "@/e.zaryanka"
check "empty argument stays empty" "" ::: ""
[ -e "$caller/x" ] && { echo "FAIL the launcher ran a command from an argument"; failures=$((failures + 1)); }
[ "$failures" -eq 0 ] && echo "the launcher passed every case"
exit $((failures > 0))
