// Tests of the game state record: its field table, the boot initialiser and the dump.
#include "state/game_state.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "state_test_support.h"

namespace vm {
namespace {

// Size and offsets work together: a member missing from the table makes the record larger than the
// sum, and a member listed twice, which could hide a missing one in the count, repeats an offset.
TEST(GameState, TheFieldTableListsEveryMemberOnce) {
  const auto fields = game_state_fields();
  // Every member of the record is a double or the stage array, so the sizes must agree.
  EXPECT_EQ(sizeof(GameState), (fields.size() + kStageCount + 1) * sizeof(double));
  std::set<std::string_view> names;
  std::set<std::ptrdiff_t> offsets;
  GameState gs;
  for (const FieldDef& f : fields) {
    EXPECT_TRUE(names.insert(f.name).second) << "listed twice: " << f.name;
    // Pointers to members have no ordering for a std::set, so each is turned into its byte
    // distance from the start of one object.
    const auto offset = reinterpret_cast<const char*>(&(gs.*f.member)) - reinterpret_cast<const char*>(&gs);
    EXPECT_TRUE(offsets.insert(offset).second) << "member listed twice: " << f.name;
    // The experience curve is computed from the level by a formula, so it is exempt from naming a
    // source field.
    if (f.derived != Derived::None && f.derived != Derived::ExpCurve) {
      EXPECT_NE(f.source, nullptr) << f.name;
    }
  }
  EXPECT_EQ(find_field("kb_atk_tt")->member, &GameState::kb_atk_tt);
  EXPECT_EQ(find_field("stg"), nullptr);
}

TEST(GameState, Global1SetsEveryFieldButTheAdvertChoice) {
  GameState gs;
  // No field boots with this value, so finding it after global1 means the field was skipped.
  for (const FieldDef& f : game_state_fields()) gs.*f.member = -12345;
  gs.stg.fill(-1);
  global1(gs);
  for (const FieldDef& f : game_state_fields()) {
    if (f.name == "ad_reward") {
      EXPECT_EQ(gs.ad_reward, -12345) << "ad_reward is left alone";
      continue;
    }
    EXPECT_NE(gs.*f.member, -12345) << f.name << " was not set";
    // Derived fields take their value from elsewhere, so only the plain ones can be compared with
    // the table's initial value.
    if (f.derived == Derived::None) {
      EXPECT_EQ(gs.*f.member, f.initial) << f.name;
    }
  }
  // Stages count from 1; slot 0 of the array is left out here and in the dump.
  for (int n = 1; n <= kStageCount; ++n) EXPECT_EQ(gs.stg[static_cast<std::size_t>(n)], 0);
}

TEST(GameState, Global1DerivesFieldsFromTheirSources) {
  GameState gs;
  global1(gs);
  struct Case {
    double GameState::*m;
    double value;
  } cases[] = {{&GameState::kb_atk_tt, 300},     {&GameState::kb_atkspd_tt, 26}, {&GameState::kb_delaysk_tt, 150},
               {&GameState::kb_mushroom_tt, 15}, {&GameState::kb_manain_tt, 0.01}, {&GameState::kb_hp, 100},
               {&GameState::kb_mana, 100},       {&GameState::kb_expmax, 100},   {&GameState::nexus, 0},
               {&GameState::kb_live_step, 150},  {&GameState::cre_lv_max, 14},   {&GameState::pelloc_atk, 30},
               {&GameState::beam, 1},            {&GameState::sound, 1},         {&GameState::all_max, 999},
               {&GameState::zek_per, 50},        {&GameState::quorl_time, 60},   {&GameState::item_pos3_time_max, 5400},
               {&GameState::dragon_elder_time_max, 9000}};
  for (const Case& c : cases) EXPECT_EQ(gs.*c.m, c.value);
}

// Boot values and load defaults are separate columns of the table. For example, cre_lv_max is 14
// after global1, but a load without a stored key gives 15. A new field whose two values differ
// must be added to this list.
TEST(GameState, EightSavedFieldsBootWithAValueOtherThanTheirNewGameValue) {
  GameState gs;
  global1(gs);
  std::set<std::string_view> differing;
  for (const FieldDef& f : game_state_fields())
    if (f.file != SaveFile::None && f.derived != Derived::ExpCurve && gs.*f.member != f.load_default)
      differing.insert(f.name);
  EXPECT_EQ(differing, (std::set<std::string_view>{"kb_atk_tt", "kb_mushroom_tt", "cre_lv_max", "pelloc_atk", "beam",
                                                    "storm", "move", "quorl"}));
}

TEST(GameState, ExperienceNeedFollowsTheLevel) {
  struct Case {
    double lv, need;
  } cases[] = {{1, 100}, {2, 150}, {11, 5100}, {99, 480300}};
  // The four needs fit 50 * (level - 1)^2 + 100: level 11 gives 50 * 100 + 100 = 5100.
  for (const Case& c : cases) EXPECT_EQ(exp_for_level(c.lv), c.need) << c.lv;
}

TEST(GameState, DumpShowsEveryFieldAndStage) {
  GameState gs = test::rich_state();
  const std::string text = "\n" + dump(gs);  // every line then starts after a newline
  // Skips the added newline, which would otherwise read as an empty first line and fail the search
  // for " = ".
  std::istringstream in(text.substr(1));
  std::string line;
  std::set<std::string> names;
  while (std::getline(in, line)) {
    const std::size_t eq = line.find(" = ");
    ASSERT_NE(eq, std::string::npos) << line;
    names.insert(line.substr(0, eq));
  }
  // The names are in a set, so a line printed twice would not make up for a missing one.
  EXPECT_EQ(names.size(), game_state_fields().size() + kStageCount);
  // A large value with a fraction must be printed in full, without an exponent or rounding.
  EXPECT_NE(text.find("\ngold = 3000000000.5\n"), std::string::npos);
  EXPECT_NE(text.find("\nkb_manain_tt = " + format_number(gs.kb_manain_tt) + "\n"), std::string::npos);
  EXPECT_NE(text.find("\nstg[351] = 1514\n"), std::string::npos);
  EXPECT_NE(text.find("\nstg[1] = 30\n"), std::string::npos);
  EXPECT_EQ(text.find("stg[0]"), std::string::npos);
}

}  // namespace
}  // namespace vm
