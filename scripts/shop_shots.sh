#!/usr/bin/env bash
# Writes screenshots of the shop (each tab, each dialog, the Mimbo, the advert's reward box
# and the level-cap dialog) into the folder given (default build/shop-shots), from a new
# game. Builds the game first when there is no build.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/shop-shots}"
bin=build/vellmarch
[ -x "$bin" ] || { cmake -S . -B build >/dev/null && cmake --build build -j"$(nproc)" --target vellmarch; }
mkdir -p "$out"
out="$(cd "$out" && pwd)"
run() {  # screen, replay lines
  local screen="$1" save replay
  save="$(mktemp -d)"
  replay="$(mktemp)"
  printf '%s\n' "${@:2}" | sed "s|@|$out/|" >"$replay"
  "$bin" --headless --screen "$screen" --save-dir "$save" --replay "$replay"
  rm -rf "$save" "$replay"
}
run ShopFixtureScreen "5 tap 360 750" "9 shot @open.png" \
  "10 tap 105 150" "14 shot @tab1_level_points.png" "15 tap 205 150" "19 shot @tab2_gold_items.png" \
  "20 tap 305 150" "24 shot @tab3_zek.png" "25 tap 405 150" "29 shot @tab4_skins.png" \
  "30 tap 505 150" "34 shot @tab5_materials.png" "35 quit"
run ShopFixtureScreen "5 tap 360 750" "8 tap 105 150" "12 tap 560 265" "16 shot @dialog_reset.png" \
  "17 tap 460 720" "20 tap 205 150" "24 tap 140 950" "28 shot @dialog_elixir.png" "29 tap 420 690" \
  "32 tap 305 150" "36 tap 140 350" "40 shot @dialog_zek.png" "41 tap 420 690" \
  "44 tap 140 860" "48 shot @dialog_spell.png" "49 tap 420 690" \
  "52 tap 405 150" "56 tap 240 335" "60 shot @dialog_skin.png" "61 tap 420 690" \
  "62 tap 140 565" "66 shot @dialog_skin_ally.png" "67 tap 420 690" \
  "70 tap 505 150" "74 tap 140 350" "78 shot @dialog_craft.png" "79 tap 300 690" \
  "100 shot @mimbo.png" "175 shot @mimbo_box.png" "176 tap 360 710" \
  "190 tap 150 1160" "200 shot @advert.png" "360 shot @reward_box.png" "361 tap 360 710" "362 quit"
run ShopCapFixtureScreen "5 shot @caps_page.png" "6 tap 144 860" "10 shot @dialog_cap.png" "11 quit"
echo "shots in $out"
