/*
 * Holds the shop's numbers and texts as constant tables and answers price and bonus queries from
 * them. Rows name game-state values by pointer to member, so one row serves whichever GameState a
 * caller applies it to, and nothing here changes a state. Several tables are found by position: an
 * enum value or a fixed set number is the row index, so row order is part of the contract.
 * Level-based prices are computed by formula after index_of has limited the level to the table's
 * range.
 */
#include "shop/shop_tables.h"

#include <algorithm>
#include <cmath>

#include "frontend/select/progress_page.h"

namespace vm::shop {
namespace {

using GS = GameState;

// A level read as a table index: whole, and inside the table.
int index_of(double level, int entries) {
  // Written as a negated test so that NaN, which fails any comparison, lands on entry 0 together
  // with the negative levels.
  if (!(level >= 0)) return 0;
  // Fractions drop and high levels stay on the last entry: with 21 entries, 7.9 reads entry 7 and
  // 25 reads entry 20.
  return std::min(static_cast<int>(std::floor(level)), entries - 1);
}

// Only the two gain arrays are given here; the single-value gains (pasp, psptime, pcoo, pmam,
// pmai) keep the defaults set in the struct.
constexpr PointTables kPoints = {
    {1, 3, 5, 7, 9, 12, 15, 18, 21, 24, 28, 32, 36, 40, 44, 49, 54, 59, 64, 69},
    {5, 10, 15, 20, 25, 32, 39, 46, 53, 60, 70, 80, 90, 100, 115, 130, 145, 160, 175, 190},
};

// Row i carries selector i + 1, so a lookup by position must subtract one from pointbtn.
constexpr std::array<StatDef, 6> kStats = {{
    {1, &GS::patk, &GS::patkmax},
    {2, &GS::pasp, &GS::paspmax},
    {3, &GS::pspl, &GS::psplmax},
    {4, &GS::pcoo, &GS::pcoomax},
    {5, &GS::pmam, &GS::pmammax},
    {6, &GS::pmai, &GS::pmaimax},
}};

// Adds up the first gains of a table. Three attack points give 1 + 3 + 5 = 9 and three trap points
// 5 + 10 + 15 = 30. The clamp keeps the loop inside the array: a negative count gives 0, and more
// than 20 gives the full sum, 590 for attack and 1560 for traps.
double sum_of(const std::array<double, 20>& gains, int points) {
  double total = 0;
  for (int i = 0; i < std::clamp(points, 0, 20); ++i) total += gains[static_cast<std::size_t>(i)];
  return total;
}

// Rows follow ItemFamily (Atk, Spl, Hel), since item0 casts the enum straight to an index. Each
// tier reads level field, cap field, gain, base price, price step.
constexpr std::array<ItemFamilyDef, 3> kItems = {{
    {&GS::kb_atk_tt,
     " Atk",
     {{{&GS::item_atka, &GS::item_atkmaxa, 1, 900, 50},
       {&GS::item_atkb, &GS::item_atkmaxb, 3, 2000, 75},
       {&GS::item_atkc, &GS::item_atkmaxc, 5, 4000, 100},
       {&GS::item_atkd, &GS::item_atkmaxd, 7, 7000, 150},
       {&GS::item_atke, &GS::item_atkmaxe, 10, 11000, 200}}}},
    {&GS::kb_mushroom_tt,
     " Spl",
     {{{&GS::item_spla, &GS::item_splmaxa, 7, 1200, 100},
       {&GS::item_splb, &GS::item_splmaxb, 15, 3500, 150},
       {&GS::item_splc, &GS::item_splmaxc, 35, 7500, 200},
       {&GS::item_spld, &GS::item_splmaxd, 70, 13000, 250},
       {&GS::item_sple, &GS::item_splmaxe, 100, 20000, 500}}}},
    {&GS::kb_hpmax,
     " HP",
     {{{&GS::item_hela, &GS::item_helmaxa, 2, 500, 25},
       {&GS::item_helb, &GS::item_helmaxb, 5, 1500, 50},
       {&GS::item_helc, &GS::item_helmaxc, 10, 3000, 75},
       {&GS::item_held, &GS::item_helmaxd, 15, 5000, 100},
       {&GS::item_hele, &GS::item_helmaxe, 20, 8000, 125}}}},
}};

// Each row ties one elixir's texts to its own three state fields, so a row can be moved only as a
// whole.
constexpr std::array<ElixirDef, 4> kElixirs = {{
    {"Elixir of Wrath", "Elixir of Wrath.#Kobbin Attack Damage + 25%# 3 minutes", &GS::item_pos0,
     &GS::item_pos0_time, &GS::item_pos0_time_max},
    {"Elixir of Sorcery", "Elixir of Sorcery.#Kobbin Ability Power + 25%# 3 minutes", &GS::item_pos1,
     &GS::item_pos1_time, &GS::item_pos1_time_max},
    {"Elixir of Ruin", "Elixir of Ruin.#Quessa Attack Damage +25%# 3 minutes", &GS::item_pos2,
     &GS::item_pos2_time, &GS::item_pos2_time_max},
    {"Elixir of Iron", "Elixir of Iron.#Pelloc Ability Power + 25%# 3 minutes", &GS::item_pos3,
     &GS::item_pos3_time, &GS::item_pos3_time_max},
}};

// The effect and duration are spelled out twice, in the full offer and again in the tab's short
// lines, so a change of wording or value has to be made in both.
constexpr std::array<SpellDef, 6> kSpells = {{
    {"Smite", 10, "Smite#Zek Drop rate 90%#5 minutes", "Zek Drop rate 90%", "5 minutes"},
    {"Clairvoyance", 10, "Clairvoyance#Experience x2#5 minutes", "Experience x2", "5 minutes"},
    {"Clarity", 10, "Clarity#Gold x2#5 minutes", "Gold x2", "5 minutes"},
    {"Heal", 1, "Heal#50% of total health recovered#Use in Field", "50% recovered", "Use in Field"},
    {"Revive", 3, "Revive#Instantly revive#Use in Field", "Instantly revive", "Use in Field"},
    {"Barrier", 5, "Barrier#Nexus 100% health recovery#Use in Field", "Nexus 100% recovery",
     "Use in Field"},
}};

// Rows follow SkinSet, which skin_set uses as the index. The arrays have ten places for all sets,
// so the smaller sets are padded with nullptr flags and zero rows; a walk must stop at count,
// because a null member pointer cannot be applied to a state. The hero's entry 0 is null as well,
// even though it lies within count.
const std::array<SkinSetDef, 3> kSkins = {{
    {10,
     &GS::kbn_skin,
     {nullptr, &GS::kbn_skin_buy1, &GS::kbn_skin_buy2, &GS::kbn_skin_buy3, &GS::kbn_skin_buy4,
      &GS::kbn_skin_buy5, &GS::kbn_skin_buy6, &GS::kbn_skin_buy7, &GS::kbn_skin_buy8,
      &GS::kbn_skin_buy9},
     {{{0, 0, 0},
       {10, 3, 5},
       {20, 5, 10},
       {30, 7, 20},
       {40, 10, 30},
       {50, 15, 45},
       {60, 22, 65},
       {70, 30, 90},
       {80, 40, 120},
       {100, 50, 150}}},
     &GS::kb_atk_tt,
     &GS::kb_mushroom_tt,
     false},
    {9,
     &GS::quessa_skin,
     {&GS::quessa_skin_buy0, &GS::quessa_skin_buy1, &GS::quessa_skin_buy2, &GS::quessa_skin_buy3,
      &GS::quessa_skin_buy4, &GS::quessa_skin_buy5, &GS::quessa_skin_buy6, &GS::quessa_skin_buy7,
      &GS::quessa_skin_buy8, nullptr},
     {{{0, 0, 0},
       {20, 5, 5},
       {30, 7, 5},
       {40, 10, 5},
       {50, 15, 5},
       {60, 20, 7},
       {70, 30, 7},
       {80, 40, 7},
       {100, 50, 7},
       {0, 0, 0}}},
     &GS::quessa_atk,
     &GS::quessa_apd,
     true},
    {6,
     &GS::pelloc_skin,
     {&GS::pelloc_skin_buy0, &GS::pelloc_skin_buy1, &GS::pelloc_skin_buy2, &GS::pelloc_skin_buy3,
      &GS::pelloc_skin_buy4, &GS::pelloc_skin_buy5, nullptr, nullptr, nullptr, nullptr},
     {{{0, 0, 0},
       {30, 10, 15},
       {50, 30, 15},
       {70, 50, 15},
       {80, 80, 15},
       {100, 100, 15},
       {0, 0, 0},
       {0, 0, 0},
       {0, 0, 0},
       {0, 0, 0}}},
     &GS::pelloc_atk,
     &GS::pelloc_apd,
     true},
}};

// The order is fixed by material(), which reads the sets by number: Mimbo 0, Beam 1, Storm 2,
// Entropy Field 3, Quorl Portal 4. A null charge must be tested for before it is used as a field.
const std::array<MaterialSetDef, 5> kMaterials = {{
    {"Mimbo",
     {&GS::makezek1, &GS::makezek2, &GS::makezek3, &GS::makezek4},
     {"Rainbow ", "Espresso", "Spicy", "Frosted"},
     10,
     nullptr,
     "Mimbo making Zek.#Produces random Zek.#Consumes ",
     " each",
     "Mimbo : Give Mimbo a cookie and get an Zek!"},
    {"Beam",
     {&GS::beam1, &GS::beam2, &GS::beam3, &GS::beam4},
     {"Hex Core1", "Hex Core2", "Hex Core3", "Hex Core4"},
     7,
     &GS::beam,
     "Beam#Consumes ",
     " each#Make a Beam.",
     "Beam : Destroy enemies by shooting beam!"},
    {"Storm",
     {&GS::storm1, &GS::storm2, &GS::storm3, &GS::storm4},
     {"Morale", "bullet", "Fire", "Pillager"},
     7,
     &GS::storm,
     "Storm#Consumes ",
     " each#Make a Storm.",
     "Storm : Drop a powerful Storm on the battlefield"},
    {"Entropy Field",
     {&GS::move1, &GS::move2, &GS::move3, &GS::move4},
     {"Port Pad", "Teleport", "Vendal", "Corvane"},
     5,
     &GS::move,
     "Entropy Field.#Consumes ",
     " each#Make a Entropy Field.",
     "Entropy Field : Enemies in the Field are laggards!"},
    {"Quorl Portal",
     {&GS::quorl1, &GS::quorl2, &GS::quorl3, &GS::quorl4},
     {"Cloak", "Talisman", "Sweeper", "Biscuit"},
     5,
     &GS::quorl,
     "Quorl Portal.#Consumes ",
     " each#Make a Quorl Portal.",
     "Quorl Portal :Makes a Quorlling!"},
}};

}  // namespace

const PointTables& point2() { return kPoints; }
double attack_total(int points) { return sum_of(kPoints.patk, points); }
double trap_total(int points) { return sum_of(kPoints.pspl, points); }
std::span<const StatDef, 6> stats() { return kStats; }

const ItemFamilyDef& item0(ItemFamily family) { return kItems[static_cast<std::size_t>(family)]; }

// The first Atk tier costs 900 at level 0 and 900 + 50 x 3 = 1050 at level 3. From level 998 on
// the price stays at 50800.
double item_price(const ItemTier& tier, double level) {
  return tier.base + tier.step * index_of(level, kItemPriceEntries);
}

std::span<const ElixirDef, 4> elixirs() { return kElixirs; }
// The level is used as it comes, with no rounding or upper limit, unlike the prices that go
// through index_of. Level 1 gives 650.
double elixir_price(double kb_lv) { return 450 + 200 * kb_lv; }

// Runs from 5 at level 0 to 105 at level 20 and stays there for higher levels.
double zek_cre(double level) { return 5 + 5 * index_of(level, kZekCreEntries); }
// The six upgrade lines share one index range but differ in start and slope. At level 10 the
// Quessa pair gives 15 and 15, the Pelloc pair 30 and 15, the tower pair 35 and 30.
double zek_quessa_atk(double level) { return 5 + index_of(level, kUpgradeEntries); }
double zek_quessa_atk_zek(double level) { return 5 + index_of(level, kUpgradeEntries); }
double zek_pelloc_atk(double level) { return 10 + 2 * index_of(level, kUpgradeEntries); }
double zek_pelloc_atk_zek(double level) { return 5 + index_of(level, kUpgradeEntries); }
double zek_tower_atk(double level) { return 5 + 3 * index_of(level, kUpgradeEntries); }
double zek_tower_atk_zek(double level) { return 10 + 2 * index_of(level, kUpgradeEntries); }

std::span<const SpellDef, 6> spells() { return kSpells; }

const SkinSetDef& skin_set(SkinSet set) { return kSkins[static_cast<std::size_t>(set)]; }

std::span<const MaterialSetDef, 5> material_sets() { return kMaterials; }

// Built on the first call and then shared by reference. The amounts come from kMaterials, so the
// recipes and the crafting rows cannot drift apart.
const Recipes& material() {
  static const Recipes r = [] {
    // A set has one amount for its four materials, so it is repeated: set 0 becomes 10, 10, 10,
    // 10.
    auto units = [](int set) {
      double u = kMaterials[static_cast<std::size_t>(set)].units;
      return std::array<double, 4>{u, u, u, u};
    };
    // Filled by position, so this order must match both the members of Recipes and the rows of
    // kMaterials.
    return Recipes{units(0), units(1), units(2), units(3), units(4)};
  }();
  return r;
}

// Maps a cap's code to its price. An unlisted code gives 0, which a caller cannot tell from a
// price of nothing, so codes should be kept within 0 to 7.
double LvmaxCost::price(int code) const {
  switch (code) {
    case 0: return kbn_lv_zek;
    case 1: return quessa_lv_zek;
    case 2: return pelloc_lv_zek;
    case 3: return tow_lv_zek;
    case 4: return cre_lv_zek;
    case 5: return atk_item_lv_zek;
    case 6: return spl_item_lv_zek;
    case 7: return hel_item_lv_zek;
    default: return 0;
  }
}

// One shared instance holding the struct's defaults, with 100 for each cap.
const LvmaxCost& lvmax_cost() {
  static const LvmaxCost costs;
  return costs;
}

// Page 1 is tier 0, so the range of tiers follows from the pages ProgressPage returns.
int reward_tier(const GameState& gs) {
  // The advert's tiers take the progress page's own tests: tier = page - 1.
  return ProgressPage::page(gs) - 1;
}

// Tier 0, like any negative tier, gives 10, 9, 11, 9, and tier 6 gives 16, 15, 17, 15. The top
// tier is listed by hand because its last value is 17, where the formula would give 16.
std::array<int, 4> reward_values(int tier) {
  if (tier >= 7) return {17, 16, 18, 17};
  int b = 9 + std::max(tier, 0);
  return {b + 1, b, b + 2, b};
}

}  // namespace vm::shop
