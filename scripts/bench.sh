#!/usr/bin/env bash
# Runs Klimora's benchmarks and prints one table:
# - the in-process benchmarks of bench/ (Google Benchmark), the median of
#   five repetitions of each;
# - whole processes, each run fresh: start-up to the first painted window,
#   `klimora-cli render` of a real year (pictures written), and
#   `klimora-cli stats` paired run by run with a bare C++ parse of the same
#   file, and `render --station` of the same place paired with the file's
#   render (the median of the per-pair ratios).
# Usage: scripts/bench.sh [BENCHMARK_FILTER]   (RUNS=N fresh processes, default 11)
set -euo pipefail
cd "$(dirname "$0")/.."
build=build
runs=${RUNS:-11}
filter=${1:-.}
weather=../shared/weather/DEU_BY_Munich-Theresienwiese.108650_TMYx.epw
[ -f "$build/build.ninja" ] || [ -f "$build/Makefile" ] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target klimora_bench klimora-cli klimora-cli-charts klimora_bare_epw_parse klimora_first_painted_window >/dev/null
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

row() { printf '%-46s %12s %12s  %s\n' "$@"; }
row "benchmark" "wall" "cpu" "note"

# JSON, not CSV: Google Benchmark's CSV writer aborts when a later benchmark
# has counters (files, threads) that the first one had not.
"$build/bench/klimora_bench" --benchmark_filter="$filter" --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true --benchmark_format=json 2>/dev/null |
  python3 -c '
import json, sys
for run in json.load(sys.stdin)["benchmarks"]:
    if run.get("aggregate_name") == "median":
        unit = run["time_unit"]
        print("%-46s %9.3f %-2s %9.3f %-2s  %s" % (run["run_name"], run["real_time"], unit,
                                                   run["cpu_time"], unit, "median of 5 repetitions"))'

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

# Two commands (each a string split into words, no quoting) run in turn: the
# median of the ratios of each pair's CPU times.
paired_row() {
  local name=$1 first=$2 second=$3
  : >"$scratch/ratios"
  for _ in $(seq "$runs"); do
    # shellcheck disable=SC2086
    a=$(time_process $first | cut -d' ' -f2)
    # shellcheck disable=SC2086
    b=$(time_process $second | cut -d' ' -f2)
    awk -v a="$a" -v b="$b" 'BEGIN { if (b > 0) printf "%.3f\n", a / b }' >>"$scratch/ratios"
  done
  row "$name" "-" "$(median <"$scratch/ratios") x" "median of $runs pairs"
}

process_row "process: start-up to first painted window" "median of $runs fresh processes" \
  "$build/bench/klimora_first_painted_window"
if [ -f "$weather" ]; then
  process_row "process: klimora-cli render FILE" "median of $runs fresh processes" \
    "$build/tools/klimora-cli" render "$weather" --out "$scratch/charts"
  paired_row "process: stats / bare C++ parse (cpu ratio)" \
    "$build/tools/klimora-cli stats $weather" "$build/bench/klimora_bare_epw_parse $weather"
  # The same place from the station database (its images decoded on the way).
  paired_row "process: render --station / render FILE (cpu)" \
    "$build/tools/klimora-cli render --station Munich-Theresienwiese --out $scratch/station" \
    "$build/tools/klimora-cli render $weather --out $scratch/charts"
else
  echo "(../shared/weather absent: the whole-process rows of a weather file are left out)"
fi
