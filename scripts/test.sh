#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: once with warnings as
# errors, once under AddressSanitizer and UndefinedBehaviorSanitizer (the monkey's CI seeds
# among them); then builds the fuzz targets with clang and fuzzes each for a short, bounded
# time. Needs no display and no sound device.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs="$(nproc)"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

cmake -S . -B build/ci -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVM_WERROR=ON >/dev/null
cmake --build build/ci -j"$jobs"
(cd build/ci && ctest -j"$jobs" --output-on-failure --timeout 600)

cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DVM_WERROR=ON -DVM_SANITIZE=ON -DVM_BENCH=OFF >/dev/null
cmake --build build/asan -j"$jobs"
(cd build/asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
   ctest -j"$jobs" --output-on-failure --timeout 1200)
scripts/fuzz.sh 20
echo "All tests passed."
