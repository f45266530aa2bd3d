// The shop's price and bonus tables against the figures the game's design states: running
// totals, first and fiftieth prices, the sums of whole lines, and how figures are written.
#include "shop/shop_tables.h"

#include <gtest/gtest.h>

#include <array>

#include "frontend/select/progress_page.h"
#include "shop/shop_text.h"

namespace vm::shop {
namespace {

TEST(ShopTables, LevelPointGainsAddUpToTheirRunningTotals) {
  // The gains between neighbouring totals widen by 2 up to level 5 (1, 3, 5, 7, 9), then by 3, 4
  // and 5 for the next runs of five levels: level 6 adds 12, so 25 becomes 37.
  const std::array<double, 20> attack_after = {1,   4,   9,   16,  25,  37,  52,  70,  91,  115,
                                               143, 175, 211, 251, 295, 344, 398, 457, 521, 590};
  // Here the gains widen by 5, then 7, 10 and 15, with the last change one level earlier than for
  // attack: level 14 adds 100 and level 15 adds 115, so 645 becomes 760.
  const std::array<double, 20> trap_after = {5,   15,  30,  50,  75,  107, 146, 192,  245,  305,
                                             375, 455, 545, 645, 760, 890, 1035, 1195, 1370, 1560};
  EXPECT_EQ(attack_total(0), 0);
  for (int n = 1; n <= 20; ++n) {
    // Level n sits at index n - 1, because the lists leave out level 0, whose attack total is
    // checked on its own above.
    EXPECT_EQ(attack_total(n), attack_after[static_cast<std::size_t>(n - 1)]) << n;
    EXPECT_EQ(trap_total(n), trap_after[static_cast<std::size_t>(n - 1)]) << n;
  }
  const PointTables& t = point2();
  EXPECT_EQ(t.pasp, 1);
  EXPECT_EQ(t.psptime, 8);
  EXPECT_EQ(t.pcoo, 5);
  EXPECT_EQ(t.pmam, 10);
  EXPECT_DOUBLE_EQ(t.pmai, 0.002);
}

TEST(ShopTables, EveryItemTierHasItsGainFirstAndFiftiethPrice) {
  struct Row {
    ItemFamily family;
    int tier;
    // Prices are named by the purchase they are paid for: the first is the price with 0 bought,
    // the fiftieth the price with 49 bought. Attack tier 1 goes from 900 to 3350, a rise of 2450
    // over 49 steps, or 50 a step on average.
    double gain, first, fiftieth;
  } rows[] = {
      {ItemFamily::Atk, 1, 1, 900, 3350},     {ItemFamily::Atk, 2, 3, 2000, 5675},
      {ItemFamily::Atk, 3, 5, 4000, 8900},    {ItemFamily::Atk, 4, 7, 7000, 14350},
      {ItemFamily::Atk, 5, 10, 11000, 20800}, {ItemFamily::Spl, 1, 7, 1200, 6100},
      {ItemFamily::Spl, 2, 15, 3500, 10850},  {ItemFamily::Spl, 3, 35, 7500, 17300},
      {ItemFamily::Spl, 4, 70, 13000, 25250}, {ItemFamily::Spl, 5, 100, 20000, 44500},
      {ItemFamily::Hel, 1, 2, 500, 1725},     {ItemFamily::Hel, 2, 5, 1500, 3950},
      {ItemFamily::Hel, 3, 10, 3000, 6675},   {ItemFamily::Hel, 4, 15, 5000, 9900},
      {ItemFamily::Hel, 5, 20, 8000, 14125},
  };
  for (const Row& r : rows) {
    // Rows write tiers as 1 to 5 while the tiers array counts from 0, hence the shift.
    const ItemTier& t = item0(r.family).tiers[static_cast<std::size_t>(r.tier - 1)];
    EXPECT_EQ(t.gain, r.gain) << static_cast<int>(r.family) << " " << r.tier;
    EXPECT_EQ(item_price(t, 0), r.first) << static_cast<int>(r.family) << " " << r.tier;
    EXPECT_EQ(item_price(t, 49), r.fiftieth) << static_cast<int>(r.family) << " " << r.tier;
  }
  // These compare pointers to members, so they pin which field of the state a family raises,
  // whatever its value. Pointing a family at another field fails here even if its gains and prices
  // stay right.
  EXPECT_EQ(item0(ItemFamily::Atk).stat, &GameState::kb_atk_tt);
  EXPECT_EQ(item0(ItemFamily::Spl).stat, &GameState::kb_mushroom_tt);
  EXPECT_EQ(item0(ItemFamily::Hel).stat, &GameState::kb_hpmax);
}

TEST(ShopTables, ZekLinesCostAndGiveWhatTheirWholeRunsAddUpTo) {
  double critical = 0;
  // The argument is the number already bought, from 0. The checked figures fit 5 * (i + 1):
  // fifteen purchases cost 5 + 10 + ... + 75 = 600, and the sixteenth, i = 15, costs 80.
  for (int i = 0; i < 15; ++i) critical += zek_cre(i);
  EXPECT_EQ(critical, 600);
  EXPECT_EQ(zek_cre(15), 80);
  EXPECT_EQ(zek_cre(19), 100);
  EXPECT_EQ(zek_cre(20), 105);
  // The attack sums begin at the values held before any purchase (5, 10 and 200) and the price
  // sums at 0. Quessa's thirty steps therefore add 585 to reach 590, and the tower's add 1455 to
  // reach 1655.
  double quessa_zek = 0, quessa_atk = 5, pelloc_zek = 0, pelloc_atk = 10, tower_zek = 0, tower_atk = 200;
  for (int i = 0; i < 30; ++i) {
    quessa_zek += zek_quessa_atk_zek(i);
    quessa_atk += zek_quessa_atk(i);
    pelloc_zek += zek_pelloc_atk_zek(i);
    pelloc_atk += zek_pelloc_atk(i);
    tower_zek += zek_tower_atk_zek(i);
    tower_atk += zek_tower_atk(i);
  }
  EXPECT_EQ(quessa_zek, 585);
  EXPECT_EQ(quessa_atk, 590);
  EXPECT_EQ(pelloc_zek, 585);
  EXPECT_EQ(pelloc_atk, 1180);
  EXPECT_EQ(tower_zek, 1170);
  EXPECT_EQ(tower_atk, 1655);
  EXPECT_EQ(zek_quessa_atk(998), 1003);  // the last entry of a 999-entry table
  const double spell_prices[] = {10, 10, 10, 1, 3, 5};
  // The position in the list is the spell's index, so reordering the spells fails this even with
  // the same prices.
  for (int s = 0; s < 6; ++s) EXPECT_EQ(spells()[static_cast<std::size_t>(s)].price, spell_prices[s]) << s;
}

TEST(ShopTables, SkinSetsCostAndAddWhatTheirSumsSay) {
  struct Sum {
    SkinSet set;
    double zek, first, second;
  } sums[] = {{SkinSet::Hero, 460, 182, 535}, {SkinSet::Quessa, 450, 177, 48}, {SkinSet::Pelloc, 330, 270, 75}};
  double all = 0;
  for (const Sum& s : sums) {
    const SkinSetDef& def = skin_set(s.set);
    double zek = 0, first = 0, second = 0;
    // Row 0 is left out of the sums: it is the classic skin, which is not sold as a skin of its
    // own. Counting it would mix its figures into totals meant for the skins on sale.
    for (int k = 1; k < def.count; ++k) {
      zek += def.rows[static_cast<std::size_t>(k)].price;
      first += def.rows[static_cast<std::size_t>(k)].first;
      second += def.rows[static_cast<std::size_t>(k)].second;
    }
    EXPECT_EQ(zek, s.zek) << static_cast<int>(s.set);
    EXPECT_EQ(first, s.first) << static_cast<int>(s.set);
    EXPECT_EQ(second, s.second) << static_cast<int>(s.set);
    all += zek;
  }
  // 460 + 450 + 330, the price of the three sets together.
  EXPECT_EQ(all, 1240);
}

TEST(ShopTables, RecipesTakeTheSameUnitsOfEveryMaterialOfASet) {
  const Recipes& r = material();
  for (double u : r.makezek) EXPECT_EQ(u, 10);
  for (double u : r.beam) EXPECT_EQ(u, 7);
  for (double u : r.storm) EXPECT_EQ(u, 7);
  for (double u : r.move) EXPECT_EQ(u, 5);
  for (double u : r.quorl) EXPECT_EQ(u, 5);
  for (int code = 0; code < 8; ++code) EXPECT_EQ(lvmax_cost().price(code), 100) << code;
}

TEST(ShopTables, AdvertTiersFollowTheProgressPages) {
  struct Case {
    std::vector<int> cleared;
    int tier;
  } cases[] = {
      {{}, 0},
      {{50}, 1},
      {{50, 100}, 2},
      {{50, 100, 150}, 3},
      {{50, 100, 150, 200}, 4},
      {{50, 100, 150, 200, 250}, 5},
      {{50, 100, 150, 200, 250, 300}, 6},
      {{50, 100, 150, 200, 250, 300, 350}, 7},
  };
  for (const Case& c : cases) {
    // A fresh state for every case keeps stages cleared in one case from raising the tier of the
    // next.
    GameState gs;
    for (int s : c.cleared) gs.stg[static_cast<std::size_t>(s)] = 15;
    EXPECT_EQ(reward_tier(gs), c.tier) << c.tier;
  }
  // Progress that play cannot make (an edited file): the tier still follows the page's tests.
  struct Odd {
    // A value of 0.5 does more than fail to count: stage 50 at 15 alone gives tier 1, but adding
    // 0.5 at stage 100 drops the tier to 0.
    std::vector<std::pair<int, double>> stg;
    int tier;
  } odd[] = {{{{50, 15}, {100, 0.5}}, 0}, {{{50, 0.5}}, 0}, {{{50, 15}, {100, 15}, {150, 0.5}}, 0}};
  for (const Odd& o : odd) {
    GameState gs;
    for (auto [stage, v] : o.stg) gs.stg[static_cast<std::size_t>(stage)] = v;
    EXPECT_EQ(reward_tier(gs), o.tier);
    // Pages count from 1 and tiers from 0, so page 1 goes with tier 0. Changing the page's tests
    // without the tier's breaks this link.
    EXPECT_EQ(reward_tier(gs), ProgressPage::page(gs) - 1);
  }
  // The four values of every tier, as the advert's table gives them; the last tier breaks
  // the rule of the others (17 twice, not 16).
  const std::array<int, 4> values[] = {{10, 9, 11, 9},     {11, 10, 12, 10}, {12, 11, 13, 11},
                                       {13, 12, 14, 12},   {14, 13, 15, 13}, {15, 14, 16, 14},
                                       {16, 15, 17, 15},   {17, 16, 18, 17}};
  for (int tier = 0; tier < 8; ++tier) EXPECT_EQ(reward_values(tier), values[tier]) << tier;
}

TEST(ShopText, FiguresShowWholeOrToTheHundredth) {
  struct Case {
    double value;
    const char* shown;
  } cases[] = {
      {30.0 / 26, "1.15"}, {0.5, "0.50"}, {5, "5"}, {150.0 / 30, "5"}, {0.002 * 100, "0.20"},
      {98.0 / 30, "3.27"}, {8.0 / 30, "0.27"}, {(0.01 + 0.002 * 5) * 100, "2"}, {0, "0"}, {-0.0, "0"},
  };
  // A value that comes out whole loses its decimals even when reached through fractions, as (0.01
  // + 0.002 * 5) * 100 gives 2. Others keep two digits, so 0.5 is 0.50, and negative zero must not
  // show a minus sign.
  for (const Case& c : cases) EXPECT_EQ(shown(c.value), c.shown) << c.value;
  // The fraction is cut, not rounded: 899.5 would otherwise read 900.
  EXPECT_EQ(whole(899.5), "899");
  EXPECT_EQ(whole(1500), "1500");
  // A carriage return and line feed together become a single #, and a # already in the text stays,
  // which makes two here.
  EXPECT_EQ(as_drawn("a\r\n#b"), "a##b");
}

}  // namespace
}  // namespace vm::shop
