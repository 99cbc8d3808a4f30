#!/usr/bin/env bash
# Runs Klimora's benchmarks and prints one table:
# - the in-process benchmarks of bench/ (Google Benchmark), the median of
#   five repetitions of each;
# - whole processes, each run fresh: start-up to the first painted window,
#   `klimora-cli render` of a real year (pictures written), and
#   `klimora-cli stats` paired run by run with a bare C++ parse of the same
#   file (the median of the per-pair ratios).
# Usage: scripts/bench.sh [BENCHMARK_FILTER]   (RUNS=N fresh processes, default 11)
set -euo pipefail
cd "$(dirname "$0")/.."
build=build
runs=${RUNS:-11}
filter=${1:-.}
weather=../shared/weather/DEU_BY_Munich-Theresienwiese.108650_TMYx.epw
[ -f "$build/build.ninja" ] || [ -f "$build/Makefile" ] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target klimora_bench klimora-cli klimora_bare_epw_parse klimora_first_painted_window >/dev/null
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

row() { printf '%-46s %12s %12s  %s\n' "$@"; }
row "benchmark" "wall" "cpu" "note"

"$build/bench/klimora_bench" --benchmark_filter="$filter" --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
  awk -F, '$1 ~ /_median"$/ {
    name = $1; gsub(/"/, "", name); sub(/_median$/, "", name)
    printf "%-46s %9.3f %-2s %9.3f %-2s  %s\n", name, $3, $5, $4, $5, "median of 5 repetitions"
  }'

# Seconds of wall and CPU (user + system) time of one fresh process, to the
# microsecond that the kernel's accounting gives.
time_process() {
  python3 -c '
import os, subprocess, sys, time
start = time.perf_counter()
child = subprocess.Popen(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
_, _, usage = os.wait4(child.pid, 0)
wall = time.perf_counter() - start
print(f"{wall:.4f} {usage.ru_utime + usage.ru_stime:.4f}")' "$@"
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# The median wall and CPU time of fresh processes of a command.
process_row() {
  local name=$1 note=$2
  shift 2
  : >"$scratch/runs"
  time_process "$@" >/dev/null  # warm-up: files in the page cache
  for _ in $(seq "$runs"); do time_process "$@" >>"$scratch/runs"; done
  row "$name" "$(cut -d' ' -f1 "$scratch/runs" | median) s" "$(cut -d' ' -f2 "$scratch/runs" | median) s" "$note"
}

process_row "process: start-up to first painted window" "median of $runs fresh processes" \
  "$build/bench/klimora_first_painted_window"
if [ -f "$weather" ]; then
  process_row "process: klimora-cli render FILE" "median of $runs fresh processes" \
    "$build/tools/klimora-cli" render "$weather" --out "$scratch/charts"
  # stats and the bare parse in turn, the ratio of each pair's CPU times.
  : >"$scratch/ratios"
  for _ in $(seq "$runs"); do
    a=$(time_process "$build/tools/klimora-cli" stats "$weather" | cut -d' ' -f2)
    b=$(time_process "$build/bench/klimora_bare_epw_parse" "$weather" | cut -d' ' -f2)
    awk -v a="$a" -v b="$b" 'BEGIN { if (b > 0) printf "%.3f\n", a / b }' >>"$scratch/ratios"
  done
  row "process: stats / bare C++ parse (cpu ratio)" "-" "$(median <"$scratch/ratios") x" \
    "median of $runs pairs"
else
  echo "(../shared/weather absent: the whole-process rows of a weather file are left out)"
fi
