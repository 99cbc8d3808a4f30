#!/usr/bin/env bash
# Builds Klimora and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
exec ./build/app/klimora "$@"
