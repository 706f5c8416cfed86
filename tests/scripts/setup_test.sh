#!/usr/bin/env bash
# scripts/setup.sh against stand-ins for dpkg-query, apt-get, id and sudo: with nothing missing
# it must not call apt at all (no network, no root needed); what it cannot install it names in
# one line with the command that installs it, and exits non-zero. Last, against this machine's
# real package database.
set -u
setup="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# Only the ordinary tools setup.sh uses are on PATH, so a case without apt-get or sudo has none.
mkdir "$work/tools"
for tool in bash env grep mktemp rm; do ln -s "$(command -v $tool)" "$work/tools/$tool"; done

# case: name | missing packages | uid | sudo there | apt-get (absent or exit status) |
#       exit status | apt calls expected, joined by ';' | text the error line holds
cases=(
  "nothing missing, no apt-get, not root|||no|absent|0||"
  "nothing missing with apt-get there|||no|0|0||"
  "missing, root, apt works|qt6-charts-dev||no|0|0|apt-get update;apt-get install qt6-charts-dev|"
  "missing, not root, sudo|qt6-charts-dev|1000|yes|0|0|sudo apt-get update;sudo apt-get install qt6-charts-dev|"
  "missing, no apt-get|qt6-charts-dev libqt6opengl6-dev||no|absent|1||missing Debian packages: qt6-charts-dev libqt6opengl6-dev (apt-get not found); install them with: sudo apt-get install qt6-charts-dev libqt6opengl6-dev"
  "missing, not root, no sudo|xvfb|1000|no|0|1||missing Debian packages: xvfb (not root and no sudo); install them with: sudo apt-get install xvfb"
  "missing, no network|xvfb||no|100|1|apt-get update|missing Debian packages: xvfb (apt-get update failed"
)

for entry in "${cases[@]}"; do
  IFS='|' read -r name missing uid sudo apt status calls message <<<"$entry"
  bin="$work/bin"
  rm -rf "$bin" "$work/calls"
  mkdir "$bin"
  touch "$work/calls"
  cat >"$bin/dpkg-query" <<FAKE
#!/bin/bash
for p in $missing; do [ "\${!#}" = "\$p" ] && exit 1; done
echo "install ok installed"
FAKE
  printf '#!/bin/bash\n[ "$1" = -u ] && echo %s\n' "${uid:-0}" >"$bin/id"
  if [ "$apt" != absent ]; then
    # Records the sub-command and the packages, leaving out the options.
    cat >"$bin/apt-get" <<FAKE
#!/bin/bash
args=(); for a in "\$@"; do case "\$a" in -*|DPkg::*) ;; *) args+=("\$a") ;; esac; done
echo "apt-get \${args[*]}" >>"$work/calls"
exit $apt
FAKE
  fi
  if [ "$sudo" = yes ]; then
    cat >"$bin/sudo" <<FAKE
#!/bin/bash
[ "\$1" = -n ] && shift
echo -n "sudo " >>"$work/calls"
exec "\$@"
FAKE
  fi
  chmod +x "$bin"/*

  PATH="$bin:$work/tools" TMPDIR="$work" "$setup" </dev/null >"$work/out" 2>"$work/err"
  got=$?
  got_calls=$(paste -sd';' "$work/calls")
  problems=()
  [ "$got" = "$status" ] || problems+=("exit status $got, expected $status")
  [ "$got_calls" = "$calls" ] || problems+=("apt calls \"$got_calls\", expected \"$calls\"")
  if [ -z "$message" ]; then
    [ ! -s "$work/err" ] || problems+=("said on stderr: $(cat "$work/err")")
  else
    [ "$(wc -l <"$work/err")" = 1 ] || problems+=("stderr is not one line: $(cat "$work/err")")
    grep -qF -- "$message" "$work/err" || problems+=("stderr lacks \"$message\": $(cat "$work/err")")
  fi
  if [ ${#problems[@]} -eq 0 ]; then
    echo "ok: $name"
  else
    failures=$((failures + 1))
    printf 'FAILED: %s\n' "$name"
    printf '  %s\n' "${problems[@]}"
  fi
done
# On this machine, where the suite is built and so set up already, the real dpkg-query must
# report every listed package installed: a name that is not a real package (a virtual one,
# say) never is, and would send every run to apt.
mkdir "$work/real"
ln -s "$(command -v dpkg-query)" "$work/real/dpkg-query"
if PATH="$work/real:$work/tools" TMPDIR="$work" "$setup" </dev/null >"$work/out" 2>&1; then
  echo "ok: set up already, without apt-get or sudo"
else
  failures=$((failures + 1))
  echo "FAILED: set up already, without apt-get or sudo: $(cat "$work/out")"
fi
exit $((failures > 0))
