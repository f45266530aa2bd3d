#!/usr/bin/env bash
# Installs what is missing, builds Vellmarch and starts it in a window. Extra arguments go
# to the game (for example --save-dir DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DVM_BENCH=OFF >/dev/null
cmake --build build/release -j"$(nproc)" --target vellmarch
exec build/release/vellmarch "$@"
