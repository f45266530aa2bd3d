// The home screen's story viewer: how far it goes for each progress, the back key, the taps
// that count, the voice lines and music of the ending, and what its closing resumes.
#include "frontend/story.h"

#include <gtest/gtest.h>

#include <string>

#include "game/sounds.h"
#include "frontend/home.h"
#include "frontend/home_load.h"
#include "frontend/quit_dialog.h"
#include "frontend/story_pages.h"
#include "frontend/story_pictures.h"
#include "tests/frontend/front_fixture.h"

namespace vm {
namespace {

// Tests write the player's progress straight into gs().stg and then open the viewer, so the order
// matters: progress first, viewer second.
class StoryTest : public test::FrontFixture {
 protected:
  void SetUp() override { boot(); }
  // Goes through the real menu button rather than creating the viewer directly, so the home screen
  // is there to be suspended and resumed. Answers null if the tap opened nothing. Each opening
  // yields a new viewer, so callers take a fresh pointer each time.
  Story* open_viewer() {
    open(kHomeScreen);
    step();
    tap(480, 745);  // the story button
    return world.first<Story>();
  }
  // Taps through the viewer; answers the pages it showed before it closed.
  std::vector<int> read_all() {
    std::vector<int> shown;
    // The longest story has 44 pages, so 60 taps are enough, and the limit keeps a viewer that
    // never closes from hanging the test. The page is noted before the tap, so the closing tap
    // adds no entry.
    for (int i = 0; i < 60 && world.exists<Story>(); ++i) {
      shown.push_back(world.first<Story>()->page);
      tap(360, 640);
    }
    return shown;
  }
  // Both ends are included: pages(0, 3) is 0, 1, 2, 3.
  static std::vector<int> pages(int first, int last) {
    std::vector<int> v;
    for (int p = first; p <= last; ++p) v.push_back(p);
    return v;
  }
};

TEST_F(StoryTest, TheViewerShowsThePagesOfTheClearedChapters) {
  // A chapter is ten stages, and a page opens only when all ten are cleared: 10 and 19 both end at
  // page 4. Stage 350 adds two pages at once, 38 and 39, since chapter 35 has a second one. Stage
  // 351 adds the last four.
  struct Case {
    const char* name;
    int cleared;
    int last_page;
  } cases[] = {{"new game", 0, 3},
               {"chapter 1", 10, 4},
               {"chapter 2 not quite", 19, 4},
               {"chapter 34", 340, 37},
               {"stage 350", 350, 39},
               {"the final stage", 351, 43}};
  for (const Case& c : cases) {
    gs().stg.fill(0);
    for (int n = 1; n <= c.cleared; ++n) gs().stg[static_cast<std::size_t>(n)] = 15;
    ASSERT_NE(open_viewer(), nullptr) << c.name;
    EXPECT_EQ(read_all(), pages(0, c.last_page)) << c.name;
    EXPECT_FALSE(world.exists<Story>()) << c.name;
    EXPECT_TRUE(world.exists<HomeLoad>()) << "closing resumes the home screen: " << c.name;
    EXPECT_EQ(world.count<Home>(), 7) << c.name;
  }
}

// The counter says how many pages the player's progress opens, the same count the taps read
// before the viewer closes.
TEST_F(StoryTest, TheCounterCountsThePagesTheViewerWillShow) {
  for (int cleared : {0, 10, 170, 350, 351}) {
    SCOPED_TRACE(cleared);
    // Wipes the previous round's progress, so that the count depends on this round's stages alone.
    gs().stg.fill(0);
    for (int n = 1; n <= cleared; ++n) gs().stg[static_cast<std::size_t>(n)] = 15;
    ASSERT_NE(open_viewer(), nullptr);
    // Pages count from 0, hence the one added: ten cleared stages end at page 4, and the counter
    // runs from "1 / 5" to "5 / 5".
    const int total = Story::last_page(gs()) + 1;
    int read = 0;
    while (world.exists<Story>() && read < 60) {
      // Draws a frame with the current page before the canvas is searched.
      step();
      ++read;
      EXPECT_TRUE(canvas.find(std::to_string(read) + " / " + std::to_string(total))) << "page " << read;
      EXPECT_TRUE(canvas.sprite_of(kStoryTapPicture));
      tap(360, 640);
    }
    EXPECT_EQ(read, total);
  }
}

TEST_F(StoryTest, ItSuspendsTheScreenAndOnlyATapThatBeganOnItTurnsThePage) {
  Story* s = open_viewer();
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(world.exists<HomeLoad>());
  EXPECT_EQ(s->alpha, 0.02) << "it fades in from its creation";
  release(360, 640);
  step();
  EXPECT_EQ(s->page, 0) << "a release without a press on it";
  press(360, 640);
  step();
  // The canvas is 720 wide, so x = 900 misses the viewer. This release uses up the press, and the
  // next one, though on the viewer, must not turn the page.
  release(900, 640);  // off the canvas, off the viewer
  step();
  release(360, 640);
  step();
  EXPECT_EQ(s->page, 0) << "the release elsewhere disarmed it";
  audio().clear_events();
  tap(360, 640);
  EXPECT_EQ(s->page, 1);
  EXPECT_EQ(audio().plays(snd::kRefusal), 1);
  step(60);
  EXPECT_NEAR(s->alpha, 1, 1e-9);
}

TEST_F(StoryTest, TheBackKeyClosesTheViewerOnAnyPageAndStopsTheTitleMusic) {
  for (int n = 1; n <= 351; ++n) gs().stg[static_cast<std::size_t>(n)] = 15;
  // The first page, one in the middle and the last; all 351 stages are cleared so that page 43 can
  // be reached.
  for (int taps : {0, 5, 43}) {
    Story* s = open_viewer();
    for (int i = 0; i < taps; ++i) tap(360, 640);
    ASSERT_EQ(s->page, taps);
    // The title music starts only after a wait on the last page, so without these frames there
    // would be nothing for the back key to stop.
    if (taps == 43) {
      step(30);
      EXPECT_TRUE(audio().is_playing(snd::kTitleMusic));
    }
    audio().clear_events();
    back();
    step();
    EXPECT_FALSE(world.exists<Story>()) << taps;
    EXPECT_EQ(audio().plays(snd::kRefusal), 1) << taps;
    EXPECT_FALSE(audio().is_playing(snd::kTitleMusic)) << taps;
    EXPECT_TRUE(world.exists<HomeLoad>()) << taps;
    EXPECT_FALSE(world.exists<Gameend>()) << "the back key that closes the viewer opens no quit dialog";
  }
  // The counterpart of the check in the loop: the same key does open the quit dialog once no
  // viewer is there to take it.
  back();
  step();
  EXPECT_TRUE(world.exists<Gameend>()) << "with the viewer closed the back key reaches the quit dialog";
}

TEST_F(StoryTest, TheBackKeysPressRefusesAndOnlyItsReleaseClosesTheViewer) {
  open_viewer();
  audio().clear_events();
  // Press and release are pushed as separate events, with frames between them, to hold the key
  // down and see which half does what.
  world.push_input({InputEvent::Type::BackPress});
  step(5);
  EXPECT_EQ(audio().plays(snd::kRefusal), 1);
  EXPECT_TRUE(world.exists<Story>()) << "the viewer closed while the key was still down";
  world.push_input({InputEvent::Type::Back});
  step();
  EXPECT_FALSE(world.exists<Story>());
  // The events were not cleared since the press, so a count still at 1 means the release was
  // silent.
  EXPECT_EQ(audio().plays(snd::kRefusal), 1) << "the release played the refusal sound again";
  EXPECT_FALSE(world.exists<Gameend>());
}

TEST_F(StoryTest, TheEndingsVoiceLinesAndMusic) {
  for (int n = 1; n <= 351; ++n) gs().stg[static_cast<std::size_t>(n)] = 15;
  Story* s = open_viewer();
  for (int i = 0; i < 42; ++i) tap(360, 640);
  ASSERT_EQ(s->page, 42);
  // Drops the sounds of the 42 page turns, so the counts below begin with page 42 on show.
  audio().clear_events();
  step(29);
  EXPECT_EQ(audio().plays(snd::kStoryVoiceA), 0);
  step();
  EXPECT_EQ(audio().plays(snd::kStoryVoiceA), 1) << "30 frames after page 42 was shown";
  tap(360, 640);
  EXPECT_EQ(audio().plays(snd::kStoryVoiceB), 1) << "the tap that leaves page 42";
  step(30);
  EXPECT_EQ(audio().plays(snd::kStoryVoiceC), 1);
  EXPECT_TRUE(audio().is_playing(snd::kTitleMusic));
  // Page 43 is the last, so this tap closes the viewer and plays the cancel sound, where a tap
  // that turns an ordinary page plays the refusal sound.
  tap(360, 640);
  EXPECT_EQ(audio().plays(snd::kCancel), 1);
  EXPECT_FALSE(audio().is_playing(snd::kTitleMusic));
  EXPECT_FALSE(world.exists<Story>());
}

}  // namespace
}  // namespace vm
