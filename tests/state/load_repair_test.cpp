// Tests of the load-time repair: out-of-range values from edited or damaged files are
// brought into range, legitimate saves are never touched, boosts keep working after a
// restart.
#include "state/load_repair.h"

#include <gtest/gtest.h>

#include "platform/log.h"
#include "state_test_support.h"

namespace vm {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// Collects every log line above or below Info level, so a test can assert that a repair was
// reported or that none took place. The save folder is fresh for each test.
class LoadRepairTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sink holds a pointer to this fixture, so TearDown has to replace it before the fixture
    // is destroyed.
    m_old_sink = log::set_sink([this](log::Level level, const std::string& line) {
      if (level != log::Level::Info) m_warnings.push_back(line);
    });
  }
  void TearDown() override { log::set_sink(std::move(m_old_sink)); }

  // Rebuilds a state from the main files the way a start does: global1 fills in the boot values
  // first, then load0 puts the stored values or load defaults over them. The repair happens inside
  // load0, so callers see repaired values.
  GameState restart() {
    GameState gs;
    global1(gs);
    load0(gs, m_files);
    return gs;
  }

  TempFolder m_dir;
  SaveFiles m_files{m_dir.path()};
  std::vector<std::string> m_warnings;
  log::Sink m_old_sink;
};

TEST_F(LoadRepairTest, LegitimateStatesAreLeftAlone) {
  const GameState states[] = {test::new_game_state(), test::midgame_state(), test::rich_state()};
  for (const GameState& legit : states) {
    // Repairs a copy, so the untouched original remains for the comparison.
    GameState gs = legit;
    repair_loaded_state(gs);
    const auto diff = test::saved_differences(legit, gs);
    EXPECT_TRUE(diff.empty()) << ::testing::PrintToString(diff);
  }
  // Checked besides the values, because a warning about a legitimate save would be wrong even if
  // nothing changed.
  EXPECT_TRUE(m_warnings.empty()) << ::testing::PrintToString(m_warnings);
}

TEST_F(LoadRepairTest, EveryCapStepTheShopCanReachIsKept) {
  GameState gs = test::new_game_state();
  // The last step is 9, not 10: the hero cap ends at 99.
  for (double cap : {50.0, 60.0, 70.0, 80.0, 90.0, 99.0}) {
    gs.kb_lvmax = cap;
    repair_loaded_state(gs);
    EXPECT_EQ(gs.kb_lvmax, cap);
  }
  // Ally, tower and item caps rise by 10 and stop at 999.
  auto steps = [](double from) {
    std::vector<double> caps;
    // Starting from 30 this gives 30, 40 and so on up to 990. Steps of 10 never land on 999, so
    // the final cap is appended separately.
    for (double c = from; c < 999; c += 10) caps.push_back(c);
    caps.push_back(999);
    return caps;
  };
  for (double cap : steps(30)) {
    gs.quessa_lv_max = gs.pelloc_lv_max = gs.tower_lv_max = cap;
    repair_loaded_state(gs);
    EXPECT_EQ(gs.quessa_lv_max, cap);
    EXPECT_EQ(gs.pelloc_lv_max, cap);
    EXPECT_EQ(gs.tower_lv_max, cap);
  }
  for (double cap : steps(50)) {
    // One cap from each of three item groups is tried rather than the whole set.
    gs.item_atkmaxc = gs.item_splmaxa = gs.item_helmaxe = cap;
    repair_loaded_state(gs);
    EXPECT_EQ(gs.item_atkmaxc, cap);
    EXPECT_EQ(gs.item_splmaxa, cap);
    EXPECT_EQ(gs.item_helmaxe, cap);
  }
  for (double cap : {15.0, 20.0}) {
    gs.cre_lv_max = cap;
    repair_loaded_state(gs);
    EXPECT_EQ(gs.cre_lv_max, cap);
  }
  EXPECT_TRUE(m_warnings.empty()) << ::testing::PrintToString(m_warnings);
}

// An effect has to come back exactly when its boost has time left, however little: 1 is enough for
// the experience boost, and 0 gives no effect.
TEST_F(LoadRepairTest, BoostsWithTimeLeftWorkAgainAfterARestart) {
  struct Case {
    double zek_time, exp_time, gold_time;
    double zek_effect, exp_effect, gold_effect;
  } cases[] = {{0, 0, 0, 0, 0, 0}, {8999, 0, 0, 40, 0, 0}, {0, 1, 0, 0, 1, 0}, {0, 0, 4500, 0, 0, 1},
               {9000, 9000, 9000, 40, 1, 1}};
  for (const Case& c : cases) {
    GameState gs = test::midgame_state();
    gs.item_zek_time = c.zek_time;
    gs.item_exp_time = c.exp_time;
    gs.item_gold_time = c.gold_time;
    // All three effects are on when saving, whatever the case's times are. A boost with time 0
    // must still come back without its effect, which shows that the remaining time decides and not
    // the earlier effect.
    gs.zek_per_item = 40;  // the running effects before the restart
    gs.exp_item = gs.gold_item = 1;
    ASSERT_TRUE(save0(gs, m_files));
    const GameState after = restart();
    EXPECT_EQ(after.zek_per_item, c.zek_effect) << c.zek_time;
    EXPECT_EQ(after.exp_item, c.exp_effect) << c.exp_time;
    EXPECT_EQ(after.gold_item, c.gold_effect) << c.gold_time;
    // Deriving the effect must not use up or reset the time itself.
    EXPECT_EQ(after.item_zek_time, c.zek_time);
  }
}

// Two kinds of repair appear in the table. Levels, caps and periods are moved to the nearest
// limit, so a critical level of 25 becomes 20. Skins and dragon numbers name one thing, where the
// nearest would be arbitrary, so a bad one falls back to a fixed choice: dragon 5 becomes 0, not
// 4.
TEST_F(LoadRepairTest, OutOfRangeValuesAreBroughtIntoRange) {
  using Keys = std::vector<std::pair<std::string, double>>;
  // Skins depend on more than their own number. Hero skin 3 is kept only together with
  // kbn_skin_buy3, and 2.5 is refused even with kbn_skin_buy2 set. For Quessa, 10000 means not
  // bought: -3 becomes 10000 without quessa_skin_buy0, while 77 becomes 0 with it.
  struct Case {
    const char* what;
    SaveFile file;
    // Only these keys are written, so every other field takes its load default. Ownership flags
    // that a case needs must therefore be listed beside the skin.
    Keys keys;
    // The field checked is not always the one written. A kb_hpmax of 0 is checked through kb_hp,
    // which is filled from the repaired maximum and so reads 1.
    double GameState::*m;
    double expected;
  } cases[] = {
      // Worn skins: an owned one, else the classic look; an ally not bought stays so.
      {"hero skin past the last", SaveFile::Main, {{"kbn_skin", 12}}, &GameState::kbn_skin, 0},
      {"hero skin not owned", SaveFile::Main, {{"kbn_skin", 3}}, &GameState::kbn_skin, 0},
      {"hero skin owned", SaveFile::Main, {{"kbn_skin", 3}, {"kbn_skin_buy3", 1}}, &GameState::kbn_skin, 3},
      {"hero skin fraction", SaveFile::Main, {{"kbn_skin", 2.5}, {"kbn_skin_buy2", 1}}, &GameState::kbn_skin, 0},
      {"hero skin negative", SaveFile::Main, {{"kbn_skin", -1}}, &GameState::kbn_skin, 0},
      {"Quessa not bought", SaveFile::Main, {{"quessa_skin", 10000}}, &GameState::quessa_skin, 10000},
      {"Quessa skin owned", SaveFile::Main,
       {{"quessa_skin", 4}, {"quessa_skin_buy0", 1}, {"quessa_skin_buy4", 1}}, &GameState::quessa_skin, 4},
      {"Quessa skin not owned", SaveFile::Main, {{"quessa_skin", 4}, {"quessa_skin_buy0", 1}},
       &GameState::quessa_skin, 0},
      {"Quessa skin past the last, ally bought", SaveFile::Main, {{"quessa_skin", 77}, {"quessa_skin_buy0", 1}},
       &GameState::quessa_skin, 0},
      {"Quessa skin garbage, ally not bought", SaveFile::Main, {{"quessa_skin", -3}}, &GameState::quessa_skin,
       10000},
      {"Pelloc skin past the last", SaveFile::Main, {{"pelloc_skin", 6}, {"pelloc_skin_buy0", 1}},
       &GameState::pelloc_skin, 0},
      {"Pelloc skin owned", SaveFile::Main, {{"pelloc_skin", 5}, {"pelloc_skin_buy0", 1}, {"pelloc_skin_buy5", 1}},
       &GameState::pelloc_skin, 5},
      // Dragon numbers name one of five dragons.
      {"next dragon past the last", SaveFile::Main, {{"dragon_count", 5}}, &GameState::dragon_count, 0},
      {"next dragon negative", SaveFile::Main, {{"dragon_count", -1}}, &GameState::dragon_count, 0},
      {"next dragon fraction", SaveFile::Main, {{"dragon_count", 2.5}}, &GameState::dragon_count, 0},
      {"next dragon in range", SaveFile::Main, {{"dragon_count", 4}}, &GameState::dragon_count, 4},
      {"hunt dragon past the last", SaveFile::Main, {{"dragon_kind", 9}}, &GameState::dragon_kind, 0},
      // Periods arm timers.
      {"attack period 0", SaveFile::Main, {{"kb_atkspd_tt", 0}}, &GameState::kb_atkspd_tt, 1},
      {"trap recharge negative", SaveFile::Main, {{"kb_delaysk_tt", -5}}, &GameState::kb_delaysk_tt, 1},
      {"slow time 0", SaveFile::Main, {{"mon_sp_time", 0}}, &GameState::mon_sp_time, 1},
      {"Quessa period 0", SaveFile::Main, {{"quessa_apd", 0}}, &GameState::quessa_apd, 1},
      {"Pelloc period negative", SaveFile::Main, {{"pelloc_apd", -150}}, &GameState::pelloc_apd, 1},
      {"tower period past an int", SaveFile::Main, {{"tower_apd", 1e12}}, &GameState::tower_apd, kLongestPeriod},
      // Caps between their new-game value and their highest raise.
      {"hero cap too low", SaveFile::Gold, {{"kb_lvmax", 20}}, &GameState::kb_lvmax, 50},
      {"hero cap too high", SaveFile::Gold, {{"kb_lvmax", 150}}, &GameState::kb_lvmax, 99},
      {"critical cap too high", SaveFile::Main, {{"cre_lv_max", 30}}, &GameState::cre_lv_max, 20},
      {"critical cap too low", SaveFile::Main, {{"cre_lv_max", 0}}, &GameState::cre_lv_max, 15},
      {"Quessa cap too high", SaveFile::Main, {{"quessa_lv_max", 5000}}, &GameState::quessa_lv_max, 999},
      {"tower cap too low", SaveFile::Main, {{"tower_lv_max", -1}}, &GameState::tower_lv_max, 30},
      {"item cap too low", SaveFile::Main, {{"item_atkmaxa", 10}}, &GameState::item_atkmaxa, 50},
      {"item cap too high", SaveFile::Main, {{"item_helmaxe", 1000}}, &GameState::item_helmaxe, 999},
      {"level-point cap past the gain table", SaveFile::Main, {{"patkmax", 50}}, &GameState::patkmax, 20},
      // Levels and counts that index tables.
      {"critical level past its table", SaveFile::Main, {{"cre_lv", 25}}, &GameState::cre_lv, 20},
      {"Quessa level past its table", SaveFile::Main, {{"quessa_lv", 1500}}, &GameState::quessa_lv, 999},
      {"item level negative", SaveFile::Main, {{"item_atka", -3}}, &GameState::item_atka, 0},
      {"attack points past the gain table", SaveFile::Main, {{"patk", 25}}, &GameState::patk, 20},
      {"trap points negative", SaveFile::Main, {{"pspl", -1}}, &GameState::pspl, 0},
      {"trap charges negative", SaveFile::Main, {{"kb_mushquantitymax", -2}}, &GameState::kb_mushquantitymax, 0},
      // Divisors of the gauges.
      {"health maximum 0", SaveFile::Main, {{"kb_hpmax", 0}}, &GameState::kb_hp, 1},
      {"mana maximum negative", SaveFile::Main, {{"kb_mana_tt", -10}}, &GameState::kb_mana, 1},
      {"experience need 0", SaveFile::Gold, {{"kb_expmax", 0}}, &GameState::kb_expmax, 1},
      {"dragon level 0", SaveFile::Main, {{"dragon_level", 0}}, &GameState::dragon_level, 1},
      // Balances and totals are never negative; an elixir's effect is 0 or 0.25.
      {"gold negative", SaveFile::Gold, {{"gold", -500}}, &GameState::gold, 0},
      {"Zek negative", SaveFile::Gold, {{"zek", -1}}, &GameState::zek, 0},
      {"gold kept", SaveFile::Gold, {{"gold", 123456789}}, &GameState::gold, 123456789},
      {"total negative", SaveFile::Gold, {{"tot_mon", -7}}, &GameState::tot_mon, 0},
      {"elixir effect too big", SaveFile::Main, {{"item_pos0", 1e20}}, &GameState::item_pos0, 0.25},
      {"elixir effect negative", SaveFile::Main, {{"item_pos2", -3}}, &GameState::item_pos2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the files of the previous case; a leftover key such as an ownership flag could change
    // the result of the next one. The folder is recreated at the same path, so m_files stays
    // valid.
    fs::remove_all(m_dir.path());
    fs::create_directories(m_dir.path());
    test::write_keys(m_files, c.file, false, c.keys);
    EXPECT_EQ(restart().*c.m, c.expected);
  }
}

TEST_F(LoadRepairTest, NegativeStageProgressReadsAsNotCleared) {
  // Stage progress is an array outside the field table, so it needs its own check. The valid
  // neighbour shows that only the negative entry is changed.
  test::write_keys(m_files, SaveFile::Stage, false, {{"stg[3]", -15}, {"stg[4]", 30}});
  const GameState gs = restart();
  EXPECT_EQ(gs.stg[3], 0);
  EXPECT_EQ(gs.stg[4], 30);
}

TEST_F(LoadRepairTest, ARepairIsLogged) {
  test::write_keys(m_files, SaveFile::Main, false, {{"dragon_count", 7}});
  restart();
  // Exactly one warning: the keys missing from the file take their defaults without being reported
  // as repairs.
  ASSERT_EQ(m_warnings.size(), 1u);
  EXPECT_NE(m_warnings[0].find("dragon_count"), std::string::npos) << m_warnings[0];
}

TEST_F(LoadRepairTest, ANonNumericPeriodReadsItsNewGameValue) {
  // Written as raw text because write_keys takes only numbers. The section and the "global."
  // prefix have to match what the loader looks up.
  test::spit(m_files.path(SaveFile::Main), "[kobbin]\nglobal.kb_atkspd_tt = fast\nglobal.tower_apd = -nan\n");
  const GameState gs = restart();
  // Text that is no number counts as a missing key and gives the default, 26 here. Had it been
  // read as 0, the repair would have turned it into 1, as for a stored period of 0.
  EXPECT_EQ(gs.kb_atkspd_tt, 26);
  EXPECT_EQ(gs.tower_apd, 120);
}

TEST_F(LoadRepairTest, BackupLoadsAreRepairedToo) {
  // The true selects the backup copy of the file. The main files don't exist here, so the bad
  // values can only arrive through load0_bu.
  test::write_keys(m_files, SaveFile::Main, true, {{"kbn_skin", 42}, {"quessa_apd", 0}});
  GameState gs;
  global1(gs);
  load0_bu(gs, m_files);
  EXPECT_EQ(gs.kbn_skin, 0);
  EXPECT_EQ(gs.quessa_apd, 1);
}

}  // namespace
}  // namespace vm
