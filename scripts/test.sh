#!/usr/bin/env bash
# Builds Klimora and runs every test headless; then builds the tests of the
# core, models and data layers with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs them once more; then runs each
# libFuzzer target for a few seconds on its seeds.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j2

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKLIMORA_SANITIZE=ON \
  -DKLIMORA_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-asan --target klimora_core_tests klimora_models_tests klimora_data_tests
ASAN_OPTIONS=detect_leaks=0 ctest --test-dir build-asan --output-on-failure -j2 -L 'core|models|data'

./scripts/fuzz-smoke.sh
