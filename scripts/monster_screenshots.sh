#!/usr/bin/env bash
# Headless screenshots of the monster fixture screens into out/monsters/: the six gallery
# pages (every kind in walk, attack and hurt; the final boss; the dragons) and two moments of
# shots and hits in flight. Builds the game first if needed.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD:-build}"
[ -x "$build/vellmarch" ] || { cmake -S . -B "$build" >/dev/null && cmake --build "$build" -j"$(nproc)" --target vellmarch; }
out="$PWD/out/monsters"
mkdir -p "$out/save"
{
  echo "3 shot $out/gallery_1.png"
  for p in 2 3 4 5 6; do
    echo "$((5 * p - 6)) tap 360 640"
    echo "$((5 * p - 2)) shot $out/gallery_$p.png"
  done
} > "$out/gallery.txt"
printf '8 shot %s/shots_1.png\n22 shot %s/shots_2.png\n' "$out" "$out" > "$out/shots.txt"
"$build/vellmarch" --headless --save-dir "$out/save" --seed 7 --screen MonsterGalleryScreen --replay "$out/gallery.txt"
"$build/vellmarch" --headless --save-dir "$out/save" --seed 7 --screen MonsterShotsScreen --replay "$out/shots.txt"
ls "$out"/*.png
