// The developer buttons: what each adds, that any release over one acts (no press guard),
// and that they play nothing and write no file.
#include "frontend/cheat_buttons.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "tests/frontend/front_fixture.h"
#include "tests/state/state_test_support.h"

namespace vm {
namespace {

class CheatButtonsTest : public test::FrontFixture {
 protected:
  void SetUp() override {
    start(kLegalScreen);  // a screen without touch handlers of its own
    step();
  }
  bool any_file_written() const { return !std::filesystem::is_empty(dir.path()); }
};

TEST_F(CheatButtonsTest, EachReleaseOverAButtonAddsItsAmount) {
  struct Case {
    const char* name;
    std::function<Entity*(World&)> make;
    double GameState::*field;
    double added;
  } cases[] = {
      {"CheatZek", [](World& w) { return w.create<CheatZek>(360, 600); }, &GameState::zek, 5},
      {"Cheat2Gold", [](World& w) { return w.create<Cheat2Gold>(360, 600); }, &GameState::gold, 10000},
      {"Cheat3Point", [](World& w) { return w.create<Cheat3Point>(360, 600); }, &GameState::state_point, 0},
      {"Cheat4Exp", [](World& w) { return w.create<Cheat4Exp>(360, 600); }, &GameState::kb_exp, 0},
  };
  for (const Case& c : cases) {
    world.open_screen(kLegalScreen);
    step();
    Entity* b = c.make(world);
    ASSERT_NE(b->picture, nullptr) << c.name << ": it needs an outline to be touched";
    GameState before = gs();
    press(360, 600);
    step();
    EXPECT_EQ(gs().*c.field, before.*c.field) << c.name << ": a press alone does nothing";
    release(360, 600);
    step();
    EXPECT_EQ(gs().*c.field, before.*c.field + c.added) << c.name;
    // No press guard: a touch that began elsewhere acts too.
    press(40, 40);
    step();
    release(360, 600);
    step();
    EXPECT_EQ(gs().*c.field, before.*c.field + 2 * c.added) << c.name;
    release(40, 40);  // a release elsewhere does nothing
    step();
    EXPECT_EQ(gs().*c.field, before.*c.field + 2 * c.added) << c.name;
    gs().*c.field = before.*c.field;
    EXPECT_TRUE(test::saved_differences(before, gs()).empty()) << c.name << ": nothing else changes";
  }
  EXPECT_TRUE(audio().events().empty()) << "no sound";
  EXPECT_FALSE(any_file_written()) << "no save";
}

}  // namespace
}  // namespace vm
