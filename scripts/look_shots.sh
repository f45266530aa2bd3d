#!/usr/bin/env bash
# Headless screenshots of the battle's look into out/look/ (or $1): floating figures stacked on
# strong monsters at stage 300, the hero down with his revive countdown and a three-digit level,
# a hunt with its bar, and a hunt's countdown to the defeat. The monster gallery's pages come
# from scripts/monster_screenshots.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD:-build}"
[ -x "$build/vellmarch" ] || { cmake -S . -B "$build" >/dev/null && cmake --build "$build" -j"$(nproc)" --target vellmarch; }
out="$(mkdir -p "${1:-out/look}" && cd "${1:-out/look}" && pwd)"

save() {  # save FOLDER key=value ...
  local dir="$out/$1"; shift
  rm -rf "$dir"; mkdir -p "$dir"
  printf '[kobbin]\n' > "$dir/kobbin.ini"; printf '[kobbin1]\n' > "$dir/kobbin1.ini"
  for kv in "$@"; do
    case "${kv%%=*}" in
      gold | zek | kb_lv | kb_exp) printf 'global.%s = %s\n' "${kv%%=*}" "${kv#*=}" >> "$dir/kobbin1.ini" ;;
      *) printf 'global.%s = %s\n' "${kv%%=*}" "${kv#*=}" >> "$dir/kobbin.ini" ;;
    esac
  done
}
run() {  # run SCREEN FOLDER replay-lines...
  local replay="$out/$2.txt"
  printf '%s\n' "${@:3}" > "$replay"
  "$build/vellmarch" --headless --seed 3 --screen "$1" --save-dir "$out/$2" --replay "$replay"
}

# Many hits on one strong monster: four-digit hero figures, criticals, Quessa, the tower, traps.
save figures kb_atk_tt=1234 kb_atkspd_tt=3 kb_atk_crep=30 quessa_skin=0 tower=1 kb_lv=57 kb_exp=300
run SavedStage300Screen figures "30 tap 190 1070" "300 shot $out/figures_a.png" "500 shot $out/figures_b.png" "700 shot $out/figures_c.png" "701 quit"
# A hero of 1 health: down, with the revive countdown, at level 123.
save down kb_hpmax=1 kb_atk_tt=0.01 kb_lv=123 kb_exp=5000
run SavedStage3Screen down "700 shot $out/down_a.png" "900 shot $out/down_b.png" "1100 shot $out/down_c.png" "1101 quit"
# A hunt: the bar at y 550 and the fire dragon.
save hunt kb_lv=12
run HuntDragon0Screen hunt "200 shot $out/hunt_a.png" "420 shot $out/hunt_b.png" "421 quit"
# A hunt with a hero of 1 health: down, with the countdown to the defeat, on the hunt's field.
save huntdown kb_lv=12 kb_hpmax=1
run HuntDragon2Screen huntdown "330 shot $out/huntdown_a.png" "400 shot $out/huntdown_b.png" "401 quit"
ls "$out"/*.png
