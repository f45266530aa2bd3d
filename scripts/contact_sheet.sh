#!/usr/bin/env bash
# Plays every screen a player sees, headless, writes one PNG of each into the folder given
# (default out/contact) and a contact sheet of them all, sheet.png, beside them. Each shot
# is a real run of the game from a save folder written here: a new game for the start
# screens, a player halfway through the campaign (chapter 18 in progress, both allies and
# the tower bought) for everything else.
#
#   scripts/contact_sheet.sh [FOLDER]
#
# Installs what is missing (scripts/setup.sh) and builds the game and the sheet tool in
# build/ when they are not there. BUILD=dir picks another build.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD:-build}"
if [ ! -x "$build/vellmarch" ] || [ ! -x "$build/vmsheet" ]; then
  scripts/setup.sh
  cmake -S . -B "$build" -DVM_BENCH=OFF >/dev/null
  cmake --build "$build" -j"$(nproc)" --target vellmarch vmsheet
fi
out="${1:-out/contact}"
rm -rf "$out"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

# The mid-campaign player: stages 1 to 174 cleared, so page 4's chapter 18 is in progress.
mid() {
  local dir="$1" s
  mkdir -p "$dir"
  { echo "[kobbin2]"; for s in $(seq 1 174); do echo "global.stg[$s] = 15"; done; echo "global.devil = 0"; } >"$dir/kobbin2.ini"
  cat >"$dir/kobbin1.ini" <<END
[kobbin1]
global.gold = 48210
global.zek = 236
global.kb_lv = 46
global.kb_lvmax = 60
global.tot_exp = 912400
global.tot_mon = 18344
global.tot_gold = 1204500
global.tot_zek = 412
global.tot_kb_atk = 9.6e6
global.tot_kb_spl = 1.2e6
global.tot_quessa_atk = 2.1e6
global.tot_pelloc_spl = 8.4e5
global.tot_tow_atk = 3.3e5
global.dragon_kill = 7
END
  cat >"$dir/kobbin.ini" <<END
[kobbin]
global.quessa_skin = 0
global.quessa_lv = 12
global.pelloc_skin = 0
global.pelloc_lv = 9
global.tower = 1
global.tower_lv = 6
global.kb_atk_tt = ${MID_ATK:-2600}
global.kb_hpmax = ${MID_HP:-5200}
global.heal = 2
global.revive = 1
global.barrier = 2
END
}

# shot NAME SCREEN SAVE LINE...: runs SCREEN over a fresh copy of the save folder SAVE ("new"
# for a new game, or the name of a function that writes one) with the replay lines; "@" in
# a line stands for the output folder.
run() {
  local screen="$1" setup="$2" save="$work/save-$RANDOM$RANDOM" replay="$work/replay.txt"
  mkdir -p "$save"
  [ "$setup" = new ] || "$setup" "$save"
  printf '%s\n' "${@:3}" | sed "s|@|$out/|g" >"$replay"
  "$build/vellmarch" --headless --seed "${SEED:-7}" --screen "$screen" --save-dir "$save" --replay "$replay" \
    >"$work/log.txt" 2>&1 || { cat "$work/log.txt"; echo "contact_sheet: $screen failed" >&2; exit 1; }
}

# The start screens, on a new game.
run LegalScreen new "40 shot @01_legal.png" "41 quit"
run TitleScreen new "60 shot @02_title.png" "61 quit"
run PrologueScreen new "70 shot @03_prologue_1.png" "71 tap 360 640" "140 shot @04_prologue_2.png" "141 quit"

# Home with each of its panels.
run HomeScreen mid "5 shot @05_home.png" "6 tap 360 745" "10 shot @06_home_information.png" "11 quit"
run HomeScreen mid "5 tap 600 745" "9 shot @07_home_help.png" "10 quit"
run HomeScreen mid "5 tap 480 745" "80 shot @08_home_story.png" "81 quit"
run HomeScreen mid "5 tap 120 745" "9 shot @09_home_leaderboards.png" "10 quit"
run HomeScreen mid "5 tap 240 745" "9 shot @10_home_achievements.png" "10 quit"
run HomeScreen mid "5 tap 560 90" "9 shot @11_home_social.png" "10 quit"
run HomeScreen mid "5 back" "9 shot @12_home_quit.png" "10 quit"

# The eight select pages at mid-campaign.
for p in 1 2 3 4 5 6 7 8; do
  run "StageSelect${p}Screen" mid "5 shot @$(printf '%02d' $((12 + p)))_select_page$p.png" "6 quit"
done

# A battle of stage 175 (chapter 18), entered from its page: early, at its busiest, paused.
run StageSelect4Screen mid "5 tap 500 640" "160 shot @21_battle_early.png" "900 shot @22_battle_busy.png" \
  "910 tap 660 60" "916 shot @23_pause.png" "917 tap 420 540" "922 shot @24_quit_dialog.png" "923 quit"
# Won and lost.
MID_ATK=400000 run StageSelect4Screen mid "5 tap 500 640" "8 tap 190 1070" "2700 shot @25_victory.png" "2701 quit"
MID_HP=1 MID_ATK=1 run StageSelect4Screen mid "5 tap 500 640" "1000 shot @26_defeat.png" "1001 quit"

# The shop over the home screen: every tab and every dialog.
run HomeScreen mid "4 tap 360 890" "8 shot @27_shop.png" \
  "10 tap 105 150" "14 shot @28_shop_level_points.png" "15 tap 205 150" "19 shot @29_shop_gold_items.png" \
  "20 tap 305 150" "24 shot @30_shop_zek.png" "25 tap 405 150" "29 shot @31_shop_skins.png" \
  "30 tap 505 150" "34 shot @32_shop_materials.png" "35 quit"
run HomeScreen mid "4 tap 360 890" "8 tap 105 150" "12 tap 560 265" "16 shot @33_shop_dialog_reset.png" \
  "17 tap 460 720" "20 tap 205 150" "24 tap 140 950" "28 shot @34_shop_dialog_elixir.png" "29 tap 420 690" \
  "32 tap 305 150" "36 tap 140 350" "40 shot @35_shop_dialog_zek.png" "41 tap 420 690" \
  "44 tap 140 860" "48 shot @36_shop_dialog_spell.png" "49 tap 420 690" \
  "52 tap 405 150" "56 tap 240 335" "60 shot @37_shop_dialog_skin.png" "61 tap 420 690" \
  "70 tap 505 150" "74 tap 140 350" "78 shot @38_shop_dialog_craft.png" "79 tap 300 690" \
  "175 shot @39_shop_mimbo_box.png" "176 tap 360 710" \
  "190 tap 150 1160" "200 shot @40_shop_advert.png" "360 shot @41_shop_reward_box.png" "361 quit"
run StageSelect8Screen mid "5 tap 144 860" "10 shot @42_level_cap_dialog.png" "11 quit"

# The dragon hunt: its select screen and the hunt.
run SelectDragonScreen mid "5 shot @43_hunt_select.png" "6 tap 340 360" "300 shot @44_hunt.png" "301 quit"
MID_ATK=400000 run SelectDragonScreen mid "5 tap 340 360" "8 tap 190 1070" "300 shot @45_hunt_won.png" "301 quit"

# A chapter's story page after its boss stage, and the monster gallery's six pages.
run StoryFixtureScreen mid "80 shot @46_story_page.png" "81 quit"
run MonsterGalleryScreen new "3 shot @47_monster_gallery_1.png" "4 tap 360 640" "8 shot @48_monster_gallery_2.png" \
  "9 tap 360 640" "13 shot @49_monster_gallery_3.png" "14 tap 360 640" "18 shot @50_monster_gallery_4.png" \
  "19 tap 360 640" "23 shot @51_monster_gallery_5.png" "24 tap 360 640" "28 shot @52_monster_gallery_6.png" "29 quit"

shots=("$out"/[0-9]*.png)
args=()
for f in "${shots[@]}"; do
  name="$(basename "$f" .png)"
  args+=("$f=${name#*_}")
done
"$build/vmsheet" sheet "$out/sheet.png" 8 180 "${args[@]}"
echo "${#shots[@]} shots and sheet.png in $out"
