#!/usr/bin/env bash
# Builds Klimora and saves the README's picture of the window after a
# station load, on a virtual 1600 x 1000 screen (Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target klimora-screenshot
xvfb-run -a -s "-screen 0 1600x1000x24" ./build/tools/klimora-screenshot docs/images/window.png "${1:-Munich-Theresienwiese}"
echo "docs/images/window.png"
