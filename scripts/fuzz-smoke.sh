#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, in build-fuzz/) and runs each one for
# a few seconds (FUZZ_SECONDS, default 5) on its seeds in fuzz/corpus/NAME.
# New inputs go to a temporary folder, so the seeds stay as they are; a
# crash, a sanitizer report or a broken promise of the code fails the run
# and leaves the input that caused it in build-fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-5}
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DKLIMORA_FUZZ=ON \
  -DKLIMORA_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz --target klimora_fuzz_targets
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p build-fuzz/artifacts
for seeds in fuzz/corpus/*/; do
  name=$(basename "$seeds")
  mkdir -p "$scratch/$name"
  echo "Fuzzing $name for $seconds s"
  "build-fuzz/fuzz/${name}_fuzz" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix=build-fuzz/artifacts/ "$scratch/$name" "$seeds" 2>"$scratch/$name.log" ||
    { tail -40 "$scratch/$name.log"; exit 1; }
  grep -E 'stat::(number_of_executed_units|average_exec_per_sec)' "$scratch/$name.log"
done
