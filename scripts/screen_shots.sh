#!/usr/bin/env bash
# Writes screenshots of the screens that hold the shop button into the folder given (default
# build/screen-shots): the home screen and page 1 with the button, the shop opened over each,
# and page 8 of a finished game with its level-cap buttons and a cap dialog. Builds the game
# first when there is no build.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/screen-shots}"
bin=build/vellmarch
[ -x "$bin" ] || { cmake -S . -B build >/dev/null && cmake --build build -j"$(nproc)" --target vellmarch; }
mkdir -p "$out"
out="$(cd "$out" && pwd)"
run() {  # screen, save folder setup (a function name or "new"), replay lines
  local screen="$1" setup="$2" save replay
  save="$(mktemp -d)"
  replay="$(mktemp)"
  [ "$setup" = new ] || "$setup" "$save"
  printf '%s\n' "${@:3}" | sed "s|@|$out/|" >"$replay"
  "$bin" --headless --screen "$screen" --save-dir "$save" --replay "$replay"
  rm -rf "$save" "$replay"
}
finished() {  # every stage cleared, the final stage won twice, Zek for two raises
  { echo "[kobbin2]"; for s in $(seq 1 351); do echo "global.stg[$s] = 15"; done; echo "global.devil = 2"; } >"$1/kobbin2.ini"
  printf '[kobbin1]\nglobal.gold = 48210\nglobal.zek = 230\n' >"$1/kobbin1.ini"
}
run HomeScreen new "3 shot @home.png" "4 tap 360 890" "8 shot @home_shop.png" "9 quit"
run StageSelect1Screen new "3 shot @page1.png" "4 tap 500 92" "8 shot @page1_shop.png" "9 quit"
# The progress fixture boots the folder and opens page 8.
run ProgressFixtureScreen finished "5 shot @page8.png" "6 tap 144 860" "10 shot @page8_cap_dialog.png" \
  "11 tap 300 690" "15 shot @page8_after_raise.png" "16 tap 500 92" "20 shot @page8_shop.png" "21 quit"
echo "shots in $out"
