// The shop's price and bonus tables, as data: the level-point gains, the fifteen gold-item
// tiers, the elixirs, the Zek prices of the critical upgrade, the allies, the tower and their
// upgrade lines, the spells, the skins, the crafting recipes, the level-cap prices and the
// advert's Zek tiers. The routines the game names (point2, item0, zek0, material, lvmax_cost)
// answer these constant tables; a caller keeps what it needs of them.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "state/game_state.h"

namespace vm::shop {

using Field = double GameState::*;

inline constexpr double kAllMax = 999;   // the highest level of any line, and its tables' length
inline constexpr double kNotOwned = 10000;  // an ally's worn-skin field before it is bought

// ---- level points ----

struct PointTables {
  // The gain of the next point, indexed by the points already spent (0 to 19).
  std::array<double, 20> patk;  // hero attack
  std::array<double, 20> pspl;  // trap damage
  double pasp = 1;      // frames off the attack period
  double psptime = 8;   // frames of slow
  double pcoo = 5;      // frames off the trap recharge
  double pmam = 10;     // maximum mana
  double pmai = 0.002;  // mana regeneration
};
const PointTables& point2();
// What n points (0 to 20) added in all: the sums of the first n gains.
double attack_total(int points);
double trap_total(int points);

// The six stats, by the selector `pointbtn` 1 to 6.
struct StatDef {
  int pointbtn;
  Field count;
  Field cap;
};
std::span<const StatDef, 6> stats();

// The reset's price, the level it needs, and the new-game values it restores.
inline constexpr double kResetZek = 100;
inline constexpr double kResetLevel = 20;
inline constexpr double kBaseAtkSpd = 26, kBaseSlow = 90, kBaseCool = 150, kBaseMana = 100,
                        kBaseTraps = 5, kBaseManaIn = 0.01;

// ---- gold items ----

enum class ItemFamily { Atk = 0, Spl = 1, Hel = 2 };

struct ItemTier {
  Field level;
  Field cap;
  double gain;  // added to the family's stat per level
  double base;  // price of the first level
  double step;  // added to the price with every level
};
struct ItemFamilyDef {
  Field stat;
  std::string_view unit;  // " Atk", " Spl", " HP"
  std::array<ItemTier, 5> tiers;
};
const ItemFamilyDef& item0(ItemFamily family);
// The price table of a tier: entry n (0 to 998) is the price of the level bought at level n.
inline constexpr int kItemPriceEntries = 999;
double item_price(const ItemTier& tier, double level);

// ---- elixirs ----

struct ElixirDef {
  std::string_view name;    // on the tab
  std::string_view dialog;  // the dialog's text
  Field value, time, time_max;
};
std::span<const ElixirDef, 4> elixirs();
double elixir_price(double kb_lv);  // item_pos_gold: 450 + 200 x kb_lv
inline constexpr double kElixirEffect = 0.25;  // item_pos_dmg

// ---- Zek purchases ----

inline constexpr int kZekCreEntries = 21;
double zek_cre(double level);  // price of the critical level bought at `level` (0 to 20)
inline constexpr double kZekCrep = 5;
inline constexpr double kZekQuessa = 20, kZekPelloc = 30, kZekTower = 50;
inline constexpr double kZekTowerTime = 5;      // frames off the tower's period below level 20
inline constexpr double kTowerTimeLevels = 20;
inline constexpr double kZekPellocGround = 0.3;
// The upgrade lines' tables, 999 entries each (level 0 to 998).
inline constexpr int kUpgradeEntries = 999;
double zek_quessa_atk(double level);
double zek_quessa_atk_zek(double level);
double zek_pelloc_atk(double level);
double zek_pelloc_atk_zek(double level);
double zek_tower_atk(double level);
double zek_tower_atk_zek(double level);

// The spells and boosts, by the face of their button.
struct SpellDef {
  std::string_view name;
  double price;  // spell_zek
  std::string_view offer;            // the dialog's text
  std::string_view line2, line3;     // the tab's block under the name
};
std::span<const SpellDef, 6> spells();
inline constexpr double kSmiteDrop = 40;

// ---- skins ----

struct SkinRow {
  double price;
  double first;   // hero: attack; Quessa: attack; Pelloc: blast damage
  double second;  // hero: trap damage; Quessa, Pelloc: frames off the period
};
enum class SkinSet { Hero = 0, Quessa = 1, Pelloc = 2 };
struct SkinSetDef {
  int count;                        // skins in the set, the classic one included
  Field worn;                       // kbn_skin, quessa_skin, pelloc_skin
  std::array<Field, 10> flags;      // entry k: skin k's flag (hero entry 0: none)
  std::array<SkinRow, 10> rows;     // entry k for k from 1; entry 0 is not sold
  Field first_stat, second_stat;    // what the bonus raises (second: lowered for the allies)
  bool is_ally;
};
const SkinSetDef& skin_set(SkinSet set);

// ---- crafting ----

struct MaterialSetDef {
  std::string_view name;
  std::array<Field, 4> counts;
  std::array<std::string_view, 4> names;
  double units;   // of each material per craft
  Field charge;   // the crafted skill's charges; nullptr for the Mimbo
  std::string_view first_text, second_text, recipe_line;
};
std::span<const MaterialSetDef, 5> material_sets();
// The recipes as the battle's skill buttons and the crafting rows read them.
struct Recipes {
  std::array<double, 4> makezek, beam, storm, move, quorl;
};
const Recipes& material();
inline constexpr int kMimboZekMin = 1, kMimboZekMax = 10;

// ---- level caps ----

struct LvmaxCost {
  double kbn_lv_zek = 100, quessa_lv_zek = 100, pelloc_lv_zek = 100, tow_lv_zek = 100,
         cre_lv_zek = 100, atk_item_lv_zek = 100, spl_item_lv_zek = 100, hel_item_lv_zek = 100;
  double price(int code) const;  // codes 0 to 7
};
const LvmaxCost& lvmax_cost();
inline constexpr double kHeroLevelCap = 99;
inline constexpr double kCriticalCap = 20;

// ---- the Zek advert ----

// The progress tier (0 to 7) and its four equally likely rewards.
int reward_tier(const GameState& gs);
std::array<int, 4> reward_values(int tier);
inline constexpr double kMaterialReward = 10;

}  // namespace vm::shop
