#!/usr/bin/env bash
# Headless screenshots of the battle display, the stage result and the pause panel into
# out/battle_ui/. Each run plays a real battle screen through SavedStageNScreen over a save
# folder written here, so the numbers on screen are a player's:
#   display_*.png   stage 1 with every buff running, the allies, the tower and auto-fire, to
#                   the victory: the face rising, the outcome, the buttons and the reward line
#   tutorial_*.png  stage 1 on a new game: the tutorial's lines and its hand
#   pause_*.png     the pause panel: switches off, restore refused, backup, restore, the quit
#                   dialog over the panel and the battle after it
#   defeat_*.png    stage 3 with a hero of 1 health: the defeated face, the outcome, the
#                   buttons, the quit dialog over the result and the result after it
# Builds the game first if needed.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD:-build}"
[ -x "$build/vellmarch" ] || { cmake -S . -B "$build" >/dev/null && cmake --build "$build" -j"$(nproc)" --target vellmarch; }
out="$PWD/out/battle_ui"
rm -rf "$out"
mkdir -p "$out"

# save FOLDER key=value ...: the main and currency files with those keys (others read their
# new-game values).
save() {
  local dir="$out/$1"
  shift
  mkdir -p "$dir"
  printf '[kobbin]\n' > "$dir/kobbin.ini"
  printf '[kobbin1]\n' > "$dir/kobbin1.ini"
  for kv in "$@"; do
    case "${kv%%=*}" in
      gold | zek | kb_lv | kb_exp) printf 'global.%s = %s\n' "${kv%%=*}" "${kv#*=}" >> "$dir/kobbin1.ini" ;;
      *) printf 'global.%s = %s\n' "${kv%%=*}" "${kv#*=}" >> "$dir/kobbin.ini" ;;
    esac
  done
}
run() {  # run SCREEN FOLDER REPLAY
  "$build/vellmarch" --headless --seed "${SEED:-3}" --screen "$1" --save-dir "$out/$2" --replay "$out/$3"
}

save strong kb_atk_tt=100000 kb_atkspd_tt=5 item_pos0=0.25 item_pos0_time=4000 item_pos1=0.25 \
  item_pos1_time=2500 item_pos2=0.25 item_pos2_time=5000 item_pos3=0.25 item_pos3_time=1200 item_zek_time=8000 \
  item_exp_time=6000 item_gold_time=3000 quessa_skin=0 pelloc_skin=0 tower=1 gold=12480 zek=37 kb_lv=7 \
  kb_exp=300 heal=2 revive=1 barrier=3
cat > "$out/display.txt" <<END
30 tap 190 1070
200 shot $out/display_1_battle.png
1240 shot $out/display_2_face.png
1262 shot $out/display_3_victory.png
1320 shot $out/display_4_buttons.png
1321 quit
END
run SavedStage1Screen strong display.txt

mkdir -p "$out/new"
cat > "$out/tutorial.txt" <<END
100 shot $out/tutorial_1_attack.png
360 shot $out/tutorial_2_aim.png
600 shot $out/tutorial_3_mushroom.png
601 quit
END
run SavedStage1Screen new tutorial.txt

mkdir -p "$out/pause"
cat > "$out/pause.txt" <<END
100 tap 660 60
104 tap 250 540
108 tap 250 430
112 shot $out/pause_1_switches_off.png
116 tap 470 430
120 shot $out/pause_2_restore_refused.png
124 tap 300 690
140 tap 660 60
144 tap 360 430
148 shot $out/pause_3_backup.png
152 tap 300 690
160 tap 660 60
164 tap 470 430
168 shot $out/pause_4_restore.png
172 tap 420 690
180 tap 660 60
184 tap 420 540
188 shot $out/pause_5_quit_dialog.png
192 tap 460 720
200 shot $out/pause_6_back_to_battle.png
201 quit
END
run SavedStage1Screen pause pause.txt

save weak kb_hpmax=1 kb_atk_tt=0.01
cat > "$out/defeat.txt" <<END
1042 shot $out/defeat_1_face.png
1090 shot $out/defeat_2_outcome.png
1135 shot $out/defeat_3_buttons.png
1140 back
1142 shot $out/defeat_4_quit_dialog.png
1150 tap 460 720
1160 shot $out/defeat_5_result_as_it_was.png
1161 quit
END
SEED=5 run SavedStage3Screen weak defeat.txt
ls "$out"/*.png
