# Shared by the benchmark scripts: private virtual displays that are always ended, waits with
# deadlines, and the scheduled time of a process. Source it; it sets an EXIT trap.

# Everything started in the background by these helpers; ended on any way out.
bench_started=()

bench_cleanup() {
  local pid
  for pid in "${bench_started[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${bench_started[@]}"; do
    # A process that does not go within two seconds is ended for good.
    for _ in $(seq 1 20); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  bench_started=()
}
# The programs a benchmark starts and ends keep their recovery files, locks and settings in a
# folder of the run's own: one that is killed leaves nothing in the user's, where the next start
# of the program would offer it back.
bench_user_data="$(mktemp -d)"
export XDG_STATE_HOME="$bench_user_data/state" XDG_CONFIG_HOME="$bench_user_data/config"
trap 'bench_cleanup; rm -rf "$bench_user_data"' EXIT
trap 'exit 130' INT TERM HUP

# start_display: a fresh Xvfb on a free display number; sets display and server. Fails after
# five seconds if the server does not answer.
start_display() {
  local n
  for _ in $(seq 1 20); do
    n=$((100 + RANDOM % 800))
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || break
  done
  display=":$n"
  # -noreset: a server that resets when its last client leaves refuses connections meanwhile.
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
  server=$!
  bench_started+=("$server")
  for _ in $(seq 1 50); do
    DISPLAY="$display" timeout 2 xdpyinfo >/dev/null 2>&1 && return 0
    kill -0 "$server" 2>/dev/null || break
    sleep 0.1
  done
  echo "no virtual display came up on $display" >&2
  return 1
}

# stop_pid PID: ends one process this script started, waiting at most two seconds.
stop_pid() {
  local pid="$1" kept=()
  kill "$pid" 2>/dev/null || true
  for _ in $(seq 1 20); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  for p in "${bench_started[@]}"; do [ "$p" = "$pid" ] || kept+=("$p"); done
  bench_started=("${kept[@]}")
}

# sched_ns PID: the nanoseconds all threads of a process have run on a CPU (scheduler time,
# not 10 ms ticks).
sched_ns() {
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%d\n", s}'
}

rss_kib() { awk '/VmRSS/ {print $2}' "/proc/$1/status"; }

median() {
  printf '%s\n' "$@" | sort -g |
    awk '{a[NR]=$1} END {if (NR == 0) print "nan"; else print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'
}
