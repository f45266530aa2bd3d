// The stage and boss buttons, the final stage's entry, the locked notice and the page arrows.
#include <gtest/gtest.h>

#include "game/sounds.h"
#include "frontend/select/illust.h"
#include "frontend/select/illust_devil.h"
#include "frontend/select/page_arrows.h"
#include "frontend/select/stage_no_enter.h"
#include "state/message.h"
#include "tests/frontend/select/select_fixture.h"

namespace vm {
namespace {

// Touches the stage buttons, boss buttons, the final stage's entry and the arrows, and checks the
// screen, the stage number and the sounds that follow. A stage opens once the one before it is
// cleared; a touch acts only if it begins and ends on the same button. Each test sets progress,
// opens a page and then touches it, and sound counts run on until clear_events is called.
class StageButtons : public SelectFixture {
 protected:
  // Taps a spot; when a cover lies over it, the first tap lifts the cover.
  void enter(Point p) {
    // The cover takes the whole touch that lifts it. The second tap must depend on a cover being
    // there, since otherwise the first would already leave the page.
    if (world.at_point<Illust>(p.x, p.y).size() > 0) tap_at(p);
    tap_at(p);
  }
};

TEST_F(StageButtons, AnOpenStageOpensItsChaptersBattleScreenWithItsNumber) {
  // The stage number is 50 for each earlier page, 10 for each earlier row, plus the spot, with the
  // boss as the tenth. Page 7's last boss is 300 + 40 + 10 = 350, in chapter 35.
  struct Case {
    const char* name;
    int cleared, page;
    Point at;
    std::string screen;
    int stage;
  } cases[] = {
      {"stage 1, always open", 0, 1, spot(1, 0), "Stage1Screen", 1},
      {"stage 2 once stage 1 is cleared", 1, 1, spot(2, 0), "Stage1Screen", 2},
      {"the last stage before the boss", 8, 1, spot(9, 0), "Stage1Screen", 9},
      {"the boss of chapter 1 once stage 9 is cleared", 9, 1, boss(0), "Stage1Screen", 10},
      {"chapter 2's first stage once stage 10 is cleared", 10, 1, spot(1, 1), "Stage2Screen", 11},
      {"a cleared stage plays again", 20, 1, spot(3, 0), "Stage1Screen", 3},
      {"a cleared boss plays again through its mark", 10, 1, boss(0), "Stage1Screen", 10},
      {"chapter 11 on page 3", 100, 3, spot(1, 0), "Stage11Screen", 101},
      {"spot 6 lies on the second line", 105, 3, spot(6, 0), "Stage11Screen", 106},
      {"the last chapter's boss", 349, 7, boss(4), "Stage35Screen", 350},
  };
  for (const Case& c : cases) {
    clear_through(c.cleared);
    // Clears the number left by the case before, which could otherwise hide a tap that did
    // nothing.
    gs().stage_name = 0;
    open_page(c.page);
    audio().clear_events();
    enter(c.at);
    EXPECT_EQ(world.screen(), c.screen) << c.name;
    EXPECT_EQ(gs().stage_name, c.stage) << c.name;
    // At least one, because lifting a cover on the way plays the same sound.
    EXPECT_GE(audio().plays(snd::kStart), 1) << c.name;
    EXPECT_EQ(audio().plays(snd::kRefusal), 0) << c.name;
    EXPECT_EQ(world.count<StageNoEnter>(), 0) << c.name;
  }
}

TEST_F(StageButtons, ALockedStageOpensNothingAndShowsTheNotice) {
  // In each case the tapped stage lies beyond the open one: with 7 cleared, stage 8 is open and
  // stage 9 is not.
  struct Case {
    const char* name;
    int cleared;
    Point at;
  } cases[] = {
      {"stage 2 on a new game", 0, spot(2, 0)},
      {"stage 9 with stages 1 to 7 cleared", 7, spot(9, 0)},
      {"the boss before stage 9 is cleared", 8, boss(0)},
  };
  for (const Case& c : cases) {
    clear_through(c.cleared);
    gs().stage_name = 0;
    open_page(1);
    // Only a new game has a cover on chapter 1; in the other cases stage 1 is cleared and the row
    // lies bare.
    if (c.cleared == 0) lift_cover(0);
    // Comes after the lift, whose start sound would break the count of zero below.
    audio().clear_events();
    tap_at(c.at);
    EXPECT_EQ(world.screen(), "StageSelect1Screen") << c.name;
    EXPECT_EQ(gs().stage_name, 0) << c.name;
    EXPECT_EQ(world.count<StageNoEnter>(), 1) << c.name;
    EXPECT_EQ(world.count<Message>(), 1) << c.name;
    EXPECT_EQ(gs().message, 15) << c.name;
    EXPECT_EQ(audio().plays(snd::kRefusal), 1) << c.name;
    EXPECT_EQ(audio().plays(snd::kStart), 0) << c.name;
  }
}

TEST_F(StageButtons, EachLockedNoticeLives45FramesFromItsOwnTap) {
  clear_through(0);
  open_page(1);
  lift_cover(0);
  tap_at(spot(2, 0));  // the notice comes on the release frame, its first of 45
  // These 18 frames and the two of the next tap make the 20 between the notices.
  step(18);
  tap_at(spot(3, 0));  // a second one 20 frames later
  EXPECT_EQ(world.count<StageNoEnter>(), 2);
  // The first notice is now in frame 21, so 23 more bring it to frame 44, and the second to frame
  // 24.
  step(23);
  EXPECT_EQ(world.count<StageNoEnter>(), 2) << "the first one's 44th frame";
  step();
  EXPECT_EQ(world.count<StageNoEnter>(), 1);
  // The second notice was in frame 25 when the first one went; 19 more bring it to frame 44.
  step(19);
  EXPECT_EQ(world.count<StageNoEnter>(), 1) << "the second one's 44th frame";
  step();
  EXPECT_EQ(world.count<StageNoEnter>(), 0);
}

TEST_F(StageButtons, ATouchThatDoesNotBeginAndEndOnAButtonStartsNothing) {
  clear_through(0);
  open_page(1);
  lift_cover(0);
  StageButton* b = button_at(spot(1, 0));
  press(spot(1, 0).x, spot(1, 0).y);
  step();
  // The pressed button shrinks slightly; the release elsewhere restores its full size without
  // starting the stage.
  EXPECT_DOUBLE_EQ(b->xscale, 29.0 / 30);
  release(360, 40);
  step();
  EXPECT_EQ(b->xscale, 1);
  // The reverse case: the touch begins off the button and ends on it.
  press(360, 40);
  step();
  release(spot(1, 0).x, spot(1, 0).y);
  step();
  EXPECT_EQ(world.screen(), "StageSelect1Screen");
  EXPECT_EQ(gs().stage_name, 0);
}

TEST_F(StageButtons, TheFinalStageOpensOnceStage350IsCleared) {
  clear_through(349);
  open_page(8);
  IllustDevil* d = world.first<IllustDevil>();
  press(360, 300);
  step();
  EXPECT_EQ(d->tint, IllustDevil::kPressedTint);
  release(360, 300);
  step();
  EXPECT_EQ(world.screen(), "StageSelect8Screen");
  EXPECT_EQ(d->tint, kWhite);
  // Unlike a locked stage button, the closed final entry makes no refusal sound; it only tints
  // while pressed.
  EXPECT_EQ(audio().plays(snd::kStart) + audio().plays(snd::kRefusal), 0);

  clear_through(351);
  gs().devil = 7;
  open_page(8);
  tap(360, 300);
  EXPECT_EQ(world.screen(), "Stage36Screen");
  EXPECT_EQ(gs().stage_name, 351);
  // The count covers the whole test, and the attempt before stage 350 was cleared added nothing to
  // it.
  EXPECT_EQ(audio().plays(snd::kStart), 1);
}

TEST_F(StageButtons, TheArrowsWalkTheEightPagesInOrder) {
  // With nothing cleared the arrows still reach every page: progress does not limit them.
  clear_through(0);
  open_page(1);
  for (int page = 2; page <= 8; ++page) {
    tap(select_layout::kNextPoint.x, select_layout::kNextPoint.y);
    EXPECT_EQ(world.screen(), stage_select_screen_name(page));
  }
  EXPECT_EQ(world.count<Next>(), 0) << "the last page has no way forward";
  for (int page = 7; page >= 1; --page) {
    tap(select_layout::kPrePoint.x, select_layout::kPrePoint.y);
    EXPECT_EQ(world.screen(), stage_select_screen_name(page));
  }
  tap(select_layout::kPrePoint.x, select_layout::kPrePoint.y);
  EXPECT_EQ(world.screen(), kHomeScreen) << "the first page leads back home";
}

TEST_F(StageButtons, PreClicksOnEveryPressNextOnlyWhenItActs) {
  clear_through(0);
  open_page(2);
  Pre* pre = world.first<Pre>();
  EXPECT_EQ(pre->xscale, -select_layout::kArrowScale) << "drawn mirrored";
  EXPECT_EQ(pre->yscale, select_layout::kArrowScale);
  press(select_layout::kPrePoint.x, select_layout::kPrePoint.y);
  step();
  EXPECT_EQ(pre->frame_index(), 1);
  // Released away from the arrow, the touch does not turn the page, yet Pre has already clicked on
  // the press.
  release(360, 640);
  step();
  EXPECT_EQ(pre->frame_index(), 0);
  EXPECT_EQ(audio().plays(snd::kClick), 1);
  press(select_layout::kNextPoint.x, select_layout::kNextPoint.y);
  step();
  release(360, 640);
  step();
  // Still 1: Next was pressed and let go elsewhere, so it stayed silent. The full tap below brings
  // the count to 2.
  EXPECT_EQ(audio().plays(snd::kClick), 1);
  EXPECT_EQ(world.screen(), "StageSelect2Screen");
  tap(select_layout::kNextPoint.x, select_layout::kNextPoint.y);
  EXPECT_EQ(audio().plays(snd::kClick), 2);
  EXPECT_EQ(world.screen(), "StageSelect3Screen");
}

}  // namespace
}  // namespace vm
