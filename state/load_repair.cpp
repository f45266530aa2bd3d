// Load-time repair of the game state. The ranges come from what the shop and the battle can
// produce: caps start at their new-game value and the cap raises stop at 99 (hero), 20
// (critical) and 999 (all_max); levels and level-point counts index price and gain tables;
// worn skins and dragon numbers pick pictures and kinds; periods arm timers.
#include "state/load_repair.h"

#include <algorithm>
#include <cmath>

#include "platform/ini_store.h"
#include "platform/log.h"

namespace vm {

namespace {

constexpr double kNotOwned = 10000;  // an ally's worn-skin field while the ally is not bought

void note(std::string_view name, double was, double now) {
  log::warn("save value out of range: " + std::string(name) + " " + format_number(was) + " -> " +
            format_number(now));
}

void clamp_field(GameState& gs, double GameState::*m, std::string_view name, double lo, double hi) {
  const double v = gs.*m;
  const double c = std::clamp(v, lo, hi);
  if (c != v) {
    note(name, v, c);
    gs.*m = c;
  }
}

bool whole_in(double v, double lo, double hi) { return v >= lo && v <= hi && v == std::floor(v); }

void set_field(GameState& gs, double GameState::*m, std::string_view name, double value) {
  if (gs.*m == value) return;
  note(name, gs.*m, value);
  gs.*m = value;
}

// Hero skins 1..9 each have a flag; the classic skin 0 is always owned.
void repair_hero_skin(GameState& gs) {
  double GameState::*const flags[] = {nullptr,
                                      &GameState::kbn_skin_buy1,
                                      &GameState::kbn_skin_buy2,
                                      &GameState::kbn_skin_buy3,
                                      &GameState::kbn_skin_buy4,
                                      &GameState::kbn_skin_buy5,
                                      &GameState::kbn_skin_buy6,
                                      &GameState::kbn_skin_buy7,
                                      &GameState::kbn_skin_buy8,
                                      &GameState::kbn_skin_buy9};
  const double k = gs.kbn_skin;
  const bool owned = whole_in(k, 0, 9) && (k == 0 || gs.*flags[static_cast<int>(k)] == 1);
  if (!owned) set_field(gs, &GameState::kbn_skin, "kbn_skin", 0);
}

// An ally's worn skin: 10000 while not bought, else an owned skin (the classic 0 comes with
// the ally). A value that is neither falls back on the ally's own bought flag.
void repair_ally_skin(GameState& gs, double GameState::*worn, std::string_view name,
                      double GameState::*const* flags, int last) {
  const double k = gs.*worn;
  if (k == kNotOwned) return;
  if (whole_in(k, 0, last)) {
    if (k != 0 && gs.*flags[static_cast<int>(k)] != 1) set_field(gs, worn, name, 0);
    return;
  }
  set_field(gs, worn, name, gs.*flags[0] == 1 ? 0 : kNotOwned);
}

}  // namespace

void repair_loaded_state(GameState& gs) {
  // Boost effects are not saved, their countdowns are: a boost bought before a restart
  // goes on working for the rest of its countdown.
  if (gs.item_zek_time > 0) gs.zek_per_item = 40;
  if (gs.item_exp_time > 0) gs.exp_item = 1;
  if (gs.item_gold_time > 0) gs.gold_item = 1;

  repair_hero_skin(gs);
  double GameState::*const quessa_flags[] = {
      &GameState::quessa_skin_buy0, &GameState::quessa_skin_buy1, &GameState::quessa_skin_buy2,
      &GameState::quessa_skin_buy3, &GameState::quessa_skin_buy4, &GameState::quessa_skin_buy5,
      &GameState::quessa_skin_buy6, &GameState::quessa_skin_buy7, &GameState::quessa_skin_buy8};
  repair_ally_skin(gs, &GameState::quessa_skin, "quessa_skin", quessa_flags, 8);
  double GameState::*const pelloc_flags[] = {&GameState::pelloc_skin_buy0, &GameState::pelloc_skin_buy1,
                                             &GameState::pelloc_skin_buy2, &GameState::pelloc_skin_buy3,
                                             &GameState::pelloc_skin_buy4, &GameState::pelloc_skin_buy5};
  repair_ally_skin(gs, &GameState::pelloc_skin, "pelloc_skin", pelloc_flags, 5);

  // The dragon numbers name one of five dragons.
  if (!whole_in(gs.dragon_count, 0, 4)) set_field(gs, &GameState::dragon_count, "dragon_count", 0);
  if (!whole_in(gs.dragon_kind, 0, 4)) set_field(gs, &GameState::dragon_kind, "dragon_kind", 0);

  struct Range {
    double GameState::*member;
    std::string_view name;
    double lo, hi;
  };
  constexpr double kHuge = 1e300;  // no upper limit of its own
  const Range ranges[] = {
      // Periods in frames arm timers; 0 or less would never fire.
      {&GameState::kb_atkspd_tt, "kb_atkspd_tt", 1, kLongestPeriod},
      {&GameState::kb_delaysk_tt, "kb_delaysk_tt", 1, kLongestPeriod},
      {&GameState::mon_sp_time, "mon_sp_time", 1, kLongestPeriod},
      {&GameState::quessa_apd, "quessa_apd", 1, kLongestPeriod},
      {&GameState::pelloc_apd, "pelloc_apd", 1, kLongestPeriod},
      {&GameState::tower_apd, "tower_apd", 1, kLongestPeriod},
      // Caps: from the new-game value up to the highest raise.
      {&GameState::kb_lvmax, "kb_lvmax", 50, 99},
      {&GameState::cre_lv_max, "cre_lv_max", 15, 20},
      {&GameState::quessa_lv_max, "quessa_lv_max", 30, 999},
      {&GameState::pelloc_lv_max, "pelloc_lv_max", 30, 999},
      {&GameState::tower_lv_max, "tower_lv_max", 30, 999},
      {&GameState::item_atkmaxa, "item_atkmaxa", 50, 999},
      {&GameState::item_atkmaxb, "item_atkmaxb", 50, 999},
      {&GameState::item_atkmaxc, "item_atkmaxc", 50, 999},
      {&GameState::item_atkmaxd, "item_atkmaxd", 50, 999},
      {&GameState::item_atkmaxe, "item_atkmaxe", 50, 999},
      {&GameState::item_splmaxa, "item_splmaxa", 50, 999},
      {&GameState::item_splmaxb, "item_splmaxb", 50, 999},
      {&GameState::item_splmaxc, "item_splmaxc", 50, 999},
      {&GameState::item_splmaxd, "item_splmaxd", 50, 999},
      {&GameState::item_splmaxe, "item_splmaxe", 50, 999},
      {&GameState::item_helmaxa, "item_helmaxa", 50, 999},
      {&GameState::item_helmaxb, "item_helmaxb", 50, 999},
      {&GameState::item_helmaxc, "item_helmaxc", 50, 999},
      {&GameState::item_helmaxd, "item_helmaxd", 50, 999},
      {&GameState::item_helmaxe, "item_helmaxe", 50, 999},
      // The level-point caps never change from 20, the length of the gain tables.
      {&GameState::patkmax, "patkmax", 0, 20},
      {&GameState::paspmax, "paspmax", 0, 20},
      {&GameState::psplmax, "psplmax", 0, 20},
      {&GameState::pcoomax, "pcoomax", 0, 20},
      {&GameState::pmammax, "pmammax", 0, 20},
      {&GameState::pmaimax, "pmaimax", 0, 20},
      // Levels and counts that index tables: the critical price table has 21 entries, the
      // upgrade and item tables 999 (a line stops at level 999), the gain tables 20.
      {&GameState::cre_lv, "cre_lv", 0, 20},
      {&GameState::quessa_lv, "quessa_lv", 0, 999},
      {&GameState::pelloc_lv, "pelloc_lv", 0, 999},
      {&GameState::tower_lv, "tower_lv", 0, 999},
      {&GameState::item_atka, "item_atka", 0, 999},
      {&GameState::item_atkb, "item_atkb", 0, 999},
      {&GameState::item_atkc, "item_atkc", 0, 999},
      {&GameState::item_atkd, "item_atkd", 0, 999},
      {&GameState::item_atke, "item_atke", 0, 999},
      {&GameState::item_spla, "item_spla", 0, 999},
      {&GameState::item_splb, "item_splb", 0, 999},
      {&GameState::item_splc, "item_splc", 0, 999},
      {&GameState::item_spld, "item_spld", 0, 999},
      {&GameState::item_sple, "item_sple", 0, 999},
      {&GameState::item_hela, "item_hela", 0, 999},
      {&GameState::item_helb, "item_helb", 0, 999},
      {&GameState::item_helc, "item_helc", 0, 999},
      {&GameState::item_held, "item_held", 0, 999},
      {&GameState::item_hele, "item_hele", 0, 999},
      {&GameState::patk, "patk", 0, 20},
      {&GameState::pasp, "pasp", 0, 20},
      {&GameState::pspl, "pspl", 0, 20},
      {&GameState::pcoo, "pcoo", 0, 20},
      {&GameState::pmam, "pmam", 0, 20},
      {&GameState::pmai, "pmai", 0, 20},
      {&GameState::kb_mushquantitymax, "kb_mushquantitymax", 0, kHuge},
      // Divisors of the gauges and health bars; play only raises them from 100 (or 1).
      {&GameState::kb_hpmax, "kb_hpmax", 1, kHuge},
      {&GameState::kb_mana_tt, "kb_mana_tt", 1, kHuge},
      {&GameState::kb_expmax, "kb_expmax", 1, kHuge},
      {&GameState::dragon_level, "dragon_level", 1, kHuge},
      // Balances and running totals are never below 0 in play; an edited negative one would
      // let a purchase test pass or a total "fall".
      {&GameState::gold, "gold", 0, kHuge},
      {&GameState::zek, "zek", 0, kHuge},
      {&GameState::state_point, "state_point", 0, kHuge},
      {&GameState::tot_exp, "tot_exp", 0, kHuge},
      {&GameState::tot_mon, "tot_mon", 0, kHuge},
      {&GameState::tot_gold, "tot_gold", 0, kHuge},
      {&GameState::tot_zek, "tot_zek", 0, kHuge},
      {&GameState::tot_kb_atk, "tot_kb_atk", 0, kHuge},
      {&GameState::tot_kb_spl, "tot_kb_spl", 0, kHuge},
      {&GameState::tot_quessa_atk, "tot_quessa_atk", 0, kHuge},
      {&GameState::tot_pelloc_spl, "tot_pelloc_spl", 0, kHuge},
      {&GameState::tot_tow_atk, "tot_tow_atk", 0, kHuge},
      // An elixir's effect is 0 or 0.25 in play.
      {&GameState::item_pos0, "item_pos0", 0, 0.25},
      {&GameState::item_pos1, "item_pos1", 0, 0.25},
      {&GameState::item_pos2, "item_pos2", 0, 0.25},
      {&GameState::item_pos3, "item_pos3", 0, 0.25},
  };
  for (const Range& r : ranges) clamp_field(gs, r.member, r.name, r.lo, r.hi);
  // Stage progress is 0 (not cleared) or more.
  for (int n = 1; n <= kStageCount; ++n)
    if (!(gs.stg[static_cast<std::size_t>(n)] >= 0)) gs.stg[static_cast<std::size_t>(n)] = 0;

  // The hero starts every boot with full health and mana, of the maxima as repaired.
  gs.kb_hp = gs.kb_hpmax;
  gs.kb_mana = gs.kb_mana_tt;
}

}  // namespace vm
