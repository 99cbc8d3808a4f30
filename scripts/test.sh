#!/usr/bin/env bash
# Builds Klimora and runs every test headless; then runs the tests of every
# layer and of the command line once more built with AddressSanitizer and
# UndefinedBehaviorSanitizer; then runs each libFuzzer target for a few
# seconds on its seeds.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j2

# The rebuild of the whole built-in database from its 1250 source years is
# left to the first pass: under the sanitizers it would take most of the time.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKLIMORA_SANITIZE=ON \
  -DKLIMORA_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-asan --target klimora_core_tests klimora_models_tests klimora_data_tests \
  klimora_charts_tests klimora_loaders_tests klimora_builder_tests klimora_app_tests klimora klimora-cli
ASAN_OPTIONS=detect_leaks=0 ctest --test-dir build-asan --output-on-failure -j2 \
  -L 'core|models|data|charts|loaders|builder|app|cli' -E 'DatabaseBuilder.CommittedDatabaseIsRebuiltByteForByte'

./scripts/fuzz-smoke.sh
