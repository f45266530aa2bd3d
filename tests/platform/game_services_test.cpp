/*
 * Checks a game-services object that keeps achievements, scores and an overlay locally, with an
 * ini file as its storage. Each test opens it on services.ini in a temp folder of its own, so no
 * progress leaks from one test to the next. Posts pass a keep-the-best rule, and a second object
 * opened on the same file shows what was stored. The overlay is a state that the show calls set
 * and take_press clears; drawing it into a NullDraw, which counts calls, shows how much it lists.
 */
#include "platform/game_services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/draw.h"
#include "tests/platform/temp_folder.h"

namespace vm {
namespace {

TEST(GameServices, SignInSucceedsLocally) {
  test::TempFolder dir;
  GameServices games(dir / "services.ini");
  EXPECT_FALSE(games.signed_in());
  games.sign_in();
  EXPECT_TRUE(games.signed_in());
}

// Posts 40, 20, 100, 50, 250 leave 40, 40, 100, 100, 100: a lower post is ignored and a higher one
// is capped at 100.
TEST(GameServices, AchievementKeepsItsHighestPercent) {
  test::TempFolder dir;
  GameServices games(dir / "services.ini", {"a.stage5"});
  EXPECT_EQ(games.achievement("a.stage5"), 0);
  struct Step {
    double post, kept;
  } steps[] = {{40, 40}, {20, 40}, {100, 100}, {50, 100}, {250, 100}};
  for (const Step& s : steps) {
    games.post_achievement("a.stage5", s.post);
    EXPECT_EQ(games.achievement("a.stage5"), s.kept) << "after posting " << s.post;
  }
  // An identifier missing from the constructor's list is accepted as well. -5 ends as 0, and a
  // NaN, which compares false with everything, must not get stored as progress.
  games.post_achievement("a.other", -5);
  EXPECT_EQ(games.achievement("a.other"), 0);
  games.post_achievement("a.other", 250);
  EXPECT_EQ(games.achievement("a.other"), 100);
  games.post_achievement("a.nan", std::nan(""));
  EXPECT_EQ(games.achievement("a.nan"), 0);
}

TEST(GameServices, ScoreKeepsTheBest) {
  test::TempFolder dir;
  GameServices games(dir / "services.ini", {}, {"lb.level"});
  for (double s : {12.0, 30.0, 7.0, 30.0}) games.post_score("lb.level", s);
  EXPECT_EQ(games.score("lb.level"), 30);
  // The product is past the largest double, about 1.8e308, so it becomes infinity. Stored as a
  // best, it could never be beaten.
  games.post_score("lb.level", 1e300 * 1e300);  // infinity is no score
  EXPECT_EQ(games.score("lb.level"), 30);
  // Unlike achievements, scores have no floor at 0: the first post of -4 is taken as it is, and -9
  // then loses to it.
  games.post_score("lb.negative", -4);
  EXPECT_EQ(games.score("lb.negative"), -4) << "a first score counts even below zero";
  games.post_score("lb.negative", -9);
  EXPECT_EQ(games.score("lb.negative"), -4);
}

// The inner scope destroys the first object before the second reads the file. Later, again is
// still alive when third opens the same file, so a post must be on disk by the time it returns,
// without waiting for a destructor.
TEST(GameServices, ProgressSurvivesARestart) {
  test::TempFolder dir;
  {
    GameServices games(dir / "services.ini", {"a.1", "a.2"}, {"lb.1"});
    games.post_achievement("a.1", 100);
    games.post_achievement("a.2", 33.5);
    games.post_achievement("a.unlisted", 60);
    games.post_score("lb.1", 4242);
    games.post_score("lb.unlisted", 9);
  }
  GameServices again(dir / "services.ini", {"a.1", "a.2"}, {"lb.1"});
  EXPECT_EQ(again.achievement("a.1"), 100);
  EXPECT_EQ(again.achievement("a.2"), 33.5);
  EXPECT_EQ(again.achievement("a.unlisted"), 60);
  EXPECT_EQ(again.score("lb.1"), 4242);
  EXPECT_EQ(again.score("lb.unlisted"), 9);
  // The best survives a lower post after the restart, and a higher one replaces it.
  again.post_score("lb.unlisted", 3);
  again.post_achievement("a.2", 50);
  // Opened without any lists, so these values can come only from the file.
  GameServices third(dir / "services.ini");
  EXPECT_EQ(third.score("lb.unlisted"), 9);
  EXPECT_EQ(third.achievement("a.2"), 50);
}

// Identifiers serve as keys in the ini file, where an equals sign, brackets, blanks or a line
// break would change how a line is parsed. A refused post stores nothing and reads as 0.
TEST(GameServices, RefusesIdentifiersThatWouldBreakTheFile) {
  test::TempFolder dir;
  GameServices games(dir / "services.ini", {"a.ok"});
  for (const char* bad : {"", "a=b", "[x]", "a b", "a\nb"}) {
    games.post_achievement(bad, 50);
    EXPECT_EQ(games.achievement(bad), 0) << bad;
  }
  games.post_achievement("a.ok", 10);
  GameServices again(dir / "services.ini", {"a.ok"});
  EXPECT_EQ(again.achievement("a.ok"), 10) << "the file was damaged";
}

TEST(GameServices, OverlayShowsUntilAPress) {
  test::TempFolder dir;
  GameServices games(dir / "services.ini", {"a.1", "a.2"}, {"lb.1"});
  // take_press reports whether it used the press: true when it closed an overlay, false when none
  // was open, which leaves the press to the game.
  EXPECT_FALSE(games.take_press()) << "no overlay to close";
  NullDraw closed;
  games.draw(closed);
  EXPECT_EQ(closed.calls(), 0);

  games.show_achievements();
  EXPECT_EQ(games.overlay(), GameServices::Overlay::Achievements);
  NullDraw two_rows;
  games.draw(two_rows);
  // Posted while the overlay is open: the next draw must list the new row, so the list is not
  // fixed at the moment of showing. The test compares call counts and does not depend on the exact
  // layout.
  games.post_achievement("a.3", 20);
  NullDraw three_rows;
  games.draw(three_rows);
  EXPECT_GT(three_rows.calls(), two_rows.calls()) << "a posted achievement is listed too";
  EXPECT_TRUE(games.take_press());
  EXPECT_EQ(games.overlay(), GameServices::Overlay::None);
  EXPECT_FALSE(games.take_press());

  games.show_leaderboards();
  EXPECT_EQ(games.overlay(), GameServices::Overlay::Leaderboards);
  NullDraw boards;
  games.draw(boards);
  EXPECT_GT(boards.calls(), 0);
  EXPECT_TRUE(games.take_press());
}

// Records the texts an overlay draws.
class TextLog final : public NullDraw {
 public:
  // Copies the view into a string, since the viewed text need not outlive the call, then forwards
  // to the base so that calls are still counted.
  void text(double x, double y, std::string_view t, const TextStyle& st) override {
    texts.emplace_back(t);
    NullDraw::text(x, y, t, st);
  }
  // Matches a whole drawn text, not a part of one: an identifier drawn inside a longer line would
  // not be found.
  bool has(std::string_view t) const { return std::find(texts.begin(), texts.end(), t) != texts.end(); }
  std::vector<std::string> texts;
};

// Of the two listed achievements only the first is described, so one draw shows both the given
// name and the fallback to the bare identifier.
TEST(GameServices, TheOverlayShowsTheNameAndLineItWasGivenInPlaceOfTheIdentifier) {
  test::TempFolder dir;
  GameServices games(dir / "services.ini", {"vm.ach.one", "vm.ach.two"}, {"vm.lb.one"});
  games.describe("vm.ach.one", "The Mill Meadows", "Chapter 1: win its boss stage");
  games.describe("vm.lb.one", "Hero Level", "Kobbin's level");
  games.post_achievement("vm.ach.one", 100);
  games.show_achievements();
  TextLog ach;
  games.draw(ach);
  EXPECT_TRUE(ach.has("The Mill Meadows"));
  EXPECT_TRUE(ach.has("Chapter 1: win its boss stage"));
  EXPECT_TRUE(ach.has("100 %"));
  EXPECT_FALSE(ach.has("vm.ach.one")) << "the identifier is not shown once described";
  EXPECT_TRUE(ach.has("vm.ach.two")) << "an identifier nobody described is still listed";
  games.take_press();
  games.show_leaderboards();
  TextLog boards;
  games.draw(boards);
  EXPECT_TRUE(boards.has("Hero Level"));
  EXPECT_TRUE(boards.has("Kobbin's level"));
  EXPECT_FALSE(boards.has("vm.lb.one"));
}

}  // namespace
}  // namespace vm
