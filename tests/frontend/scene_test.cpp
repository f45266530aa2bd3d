// The story page: the prologue's pages, the chapter pages the stage result opens, the
// ending, the milestone posts, the fade, and the interstitial advert shown beside it.
#include "frontend/scene.h"

#include <gtest/gtest.h>

#include <vector>

#include "frontend/ad.h"
#include "game/sounds.h"
#include "frontend/story_pages.h"
#include "frontend/story_pictures.h"
#include "tests/frontend/front_fixture.h"

namespace vm {
namespace {

class SceneTest : public test::FrontFixture {
 protected:
  // Online and signed in by default, so milestones can be posted; a test of the offline case
  // overrides the setting before it starts.
  void SetUp() override {
    services.settings().set("online", "1");
    services.game_services().sign_in();
  }
  // The stage result's way: a story page on a battle screen, its page set after creation.
  Scene* story_page_after(int page) {
    world.open_screen("Stage1Screen");
    Scene* s = world.create<Scene>(360, 680);
    // Assigned after creation, so the creation code has already run with the page's default
    // number, and later frames must read the new one.
    s->page = page;
    return s;
  }
  void clear_through(int stage) {
    for (int n = 1; n <= stage; ++n) gs().stg[static_cast<std::size_t>(n)] = 15;
  }
  // Goes through the settings: the key names a setting, whose text is the achievement's id. The
  // result is its progress, 100 when complete and 0 when nothing was posted.
  double posted(const std::string& setting) {
    return services.game_services().achievement(services.settings().text(setting));
  }
  int posts() {
    int n = 0;
    for (const std::string& key : achievement_setting_keys()) n += posted(key) > 0 ? 1 : 0;
    return n;
  }
};

TEST_F(SceneTest, ThePrologueShowsItsFourPagesAndLeadsToTheHomeScreen) {
  start(kPrologueScreen);
  step();
  for (int page = 0; page <= 3; ++page) {
    // Looked up anew before each tap; the fourth tap leaves for the home screen, so the lookup
    // stays inside the loop.
    Scene* s = world.first<Scene>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->page, page);
    audio().clear_events();
    tap(360, 900);
    EXPECT_EQ(audio().plays(snd::kRefusal), 1) << page;
  }
  EXPECT_EQ(screen(), kHomeScreen);
  EXPECT_EQ(posts(), 0) << "the prologue posts no milestone";
}

// Every page shows its place in the pages it is read with and the tap cue; a chapter page
// read alone shows the cue only.
TEST_F(SceneTest, EachPageShowsItsCounterAndTheTapCue) {
  struct Case {
    const char* what;
    // A first of -1 stands for the prologue, which has a screen of its own; other values are the
    // page to open on a battle screen.
    int first, taps;
    // One entry for each page in reading order; a null entry means that no counter may be drawn.
    std::vector<const char*> counters;
  } cases[] = {
      {"the prologue", -1, 4, {"1 / 4", "2 / 4", "3 / 4", "4 / 4"}},
      {"chapter 12", story::chapter_page(12), 1, {nullptr}},
      {"chapter 35", story::chapter_page(35), 2, {"1 / 2", "2 / 2"}},
      {"the ending", story::kEndingFirst, 4, {"1 / 4", "2 / 4", "3 / 4", "4 / 4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.first < 0) {
      start(kPrologueScreen);
    } else {
      // Starts the game only if no story page is left over. Each case leaves its last page open,
      // so this is skipped when the prologue case has run before.
      if (!world.exists<Scene>()) start(kTitleScreen);
      story_page_after(c.first);
    }
    for (int i = 0; i < c.taps; ++i) {
      // The fade adds 0.02 a frame and is full after 50 frames, so 60 leaves a margin.
      step(60);  // faded in
      EXPECT_TRUE(canvas.sprite_of(kStoryTapPicture)) << "the cue, page " << i;
      if (c.counters[static_cast<std::size_t>(i)]) {
        EXPECT_TRUE(canvas.find(c.counters[static_cast<std::size_t>(i)])) << c.counters[static_cast<std::size_t>(i)];
      } else {
        EXPECT_FALSE(canvas.contains(" / ")) << "no counter for a page read alone";
      }
      // No tap on the last page, as it would leave the story before the case is done.
      if (i + 1 < c.taps) tap(360, 900);
    }
  }
}

TEST_F(SceneTest, ItCoversTheScreenSuspendsTheRestAndFadesIn) {
  start("Stage1Screen");
  // A banner is put up first, so that its absence below is the story page's doing.
  services.adverts().add_banner(0, 1180);
  Entity* before = world.first<Entity>();  // what the screen holds
  ASSERT_NE(before, nullptr);
  Scene* s = world.create<Scene>(360, 680);
  // The pointer can still be used here because suspending does not destroy the entity; only the
  // lookup by handle stops finding it.
  EXPECT_FALSE(world.exists(before->handle())) << "suspended";
  EXPECT_FALSE(services.adverts().banner_shown());
  EXPECT_EQ(s->x, 360);
  // Created at 680 but centred at 640, the middle of the 1280-high canvas, so that the page covers
  // it from top to bottom.
  EXPECT_EQ(s->y, 640);
  EXPECT_EQ(s->xscale, 2);
  EXPECT_EQ(s->outline().y2 - s->outline().y1, 1280);
  EXPECT_EQ(s->alpha, 0);
  // 25 frames at 0.02 make 0.5, and 50 make 1, where it stays. The sums are compared with a
  // tolerance because 0.02 has no exact binary form.
  step(25);
  EXPECT_NEAR(s->alpha, 0.5, 1e-9);
  step(25);
  EXPECT_NEAR(s->alpha, 1, 1e-9);
  step(30);
  EXPECT_NEAR(s->alpha, 1, 1e-9);
  const test::RecordingDraw::Sprite* page = canvas.sprite_of("story_page");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->frame, s->page);
  EXPECT_EQ(page->xscale, 2);
  // Under the page the whole canvas is black, corners included: nothing of the battle's
  // field shows around it.
  canvas.clear();
  // Drawn directly onto a cleared canvas, so the boxes searched below come from this page alone.
  s->on_draw(canvas);
  bool black_canvas = false;
  for (const auto& b : canvas.boxes)
    black_canvas |= b.r.x1 == 0 && b.r.y1 == 0 && b.r.x2 == 720 && b.r.y2 == 1280 && b.c == kBlack;
  EXPECT_TRUE(black_canvas);
}

TEST_F(SceneTest, AChapterPageOpensTheSelectPageOfItsChapterAndPostsItsMilestone) {
  struct Case {
    int chapter;
    // Five chapters share a select page: (chapter - 1) / 5 + 1 in whole numbers, so 5 gives 1, 6
    // gives 2 and 34 gives 7.
    int select_page;
  } cases[] = {{1, 1}, {5, 1}, {6, 2}, {10, 2}, {21, 5}, {34, 7}};
  start(kHomeScreen);
  for (const Case& c : cases) {
    clear_through(10 * c.chapter);
    // Pages 0 to 3 belong to the prologue, so chapter 1 is page 4.
    story_page_after(3 + c.chapter);
    step();
    audio().clear_events();
    release(360, 640);  // a release over the page acts, whatever began the touch
    step();
    EXPECT_EQ(screen(), stage_select_screen_name(c.select_page)) << c.chapter;
    EXPECT_EQ(audio().plays(snd::kCancel), 1) << c.chapter;
    EXPECT_EQ(posted("ach_chapter" + std::to_string(c.chapter)), 100) << c.chapter;
  }
}

TEST_F(SceneTest, ChapterThirtyFiveTakesTwoTapsToTheLastSelectPage) {
  start(kHomeScreen);
  clear_through(350);
  Scene* s = story_page_after(story::chapter_page(35));
  EXPECT_EQ(s->page, 38);
  step();
  audio().clear_events();
  tap(360, 640);
  EXPECT_EQ(s->page, 39);
  // Reset to 0 and then raised by one frame's fade, which gives exactly 0.02.
  EXPECT_EQ(s->alpha, 0.02) << "the second page fades in afresh";
  EXPECT_EQ(audio().plays(snd::kRefusal), 1);
  // The milestone waits for the tap that leaves the last page, not the first one.
  EXPECT_EQ(posted("ach_chapter35"), 0);
  tap(360, 640);
  EXPECT_EQ(screen(), stage_select_screen_name(8));
  EXPECT_EQ(audio().plays(snd::kCancel), 1);
  EXPECT_EQ(posted("ach_chapter35"), 100);
}

TEST_F(SceneTest, TheEndingTakesFourTapsWithItsVoiceLinesAndMusic) {
  start(kHomeScreen);
  clear_through(351);
  Scene* s = story_page_after(story::kEndingFirst);
  step();
  // Two taps take the ending from its first page, 40, to page 42, where the first voice line is
  // due.
  tap(360, 640);
  tap(360, 640);
  ASSERT_EQ(s->page, 42);
  audio().clear_events();
  step(29);  // voice line A comes 30 frames after the release that showed page 42
  EXPECT_EQ(audio().plays(snd::kStoryVoiceA), 0);
  step();
  EXPECT_EQ(audio().plays(snd::kStoryVoiceA), 1);
  tap(360, 640);
  ASSERT_EQ(s->page, 43);
  // This line plays at once with the page; the next one and the title music follow 30 frames
  // later.
  EXPECT_EQ(audio().plays(snd::kStoryVoiceB), 1);
  step(29);
  EXPECT_EQ(audio().plays(snd::kStoryVoiceC), 0);
  step();
  EXPECT_EQ(audio().plays(snd::kStoryVoiceC), 1);
  EXPECT_TRUE(audio().is_playing(snd::kTitleMusic));
  EXPECT_EQ(posted("ach_final"), 0);
  tap(360, 640);
  EXPECT_EQ(screen(), stage_select_screen_name(8));
  EXPECT_EQ(posted("ach_final"), 100);
  // Leaving the last page also stops the music that it started.
  EXPECT_FALSE(audio().is_playing(snd::kTitleMusic));
}

TEST_F(SceneTest, LeavingTheLastPageEarlyStartsNoMusic) {
  start(kHomeScreen);
  clear_through(351);
  Scene* s = story_page_after(42);
  step();
  tap(360, 640);
  ASSERT_EQ(s->page, 43);
  // Leaves after 5 of the 30 frames, while the voice line and music are still pending. The 60
  // frames run afterwards would reveal a start that outlived the page.
  step(5);
  tap(360, 640);
  EXPECT_EQ(screen(), stage_select_screen_name(8));
  step(60);
  EXPECT_FALSE(audio().is_playing(snd::kTitleMusic));
  EXPECT_EQ(audio().plays(snd::kStoryVoiceC), 0);
}

TEST_F(SceneTest, NoMilestoneIsPostedOfflineButThePageStillLeadsOn) {
  // Overrides the setup before the game starts. The way onward does not depend on it: chapter 2
  // still leads to select page 1.
  services.settings().set("online", "0");
  start(kHomeScreen);
  clear_through(20);
  story_page_after(story::chapter_page(2));
  step();
  tap(360, 640);
  EXPECT_EQ(screen(), stage_select_screen_name(1));
  EXPECT_EQ(posts(), 0);
}

TEST_F(SceneTest, TheInterstitialShowsBeforeTheStoryPageWhenOneIsReady) {
  struct Case {
    const char* name;
    bool online, loaded_before;
    bool shown, ready_after;  // ready_after: an advert is loaded 30 frames later
  } cases[] = {{"online, loaded at the legal notice", true, true, true, false},
               {"online, nothing loaded yet", true, false, false, true},
               {"offline with one loaded", false, true, false, true},
               {"offline", false, false, false, false}};
  start(kHomeScreen);
  for (const Case& c : cases) {
    // Services and world are new for each case, so an advert loaded in one cannot be ready in the
    // next. The world holds a pointer to the services and is declared after them, so it is
    // destroyed first.
    Services fresh(dir.path(), nullptr, 1);
    World w(&fresh);
    fresh.settings().set("online", c.online ? "1" : "0");
    if (c.loaded_before) {
      fresh.adverts().load_interstitial();
      for (int i = 0; i < 30; ++i) fresh.adverts().tick();
    }
    // Online, a ready advert is shown and used up, and a missing one is requested for later.
    // Offline, nothing is shown or requested, and one already loaded stays ready.
    w.create<Ad>(360, 560);
    EXPECT_EQ(fresh.adverts().panel_open(), c.shown) << c.name;
    Scene* s = w.create<Scene>(360, 680);
    EXPECT_FALSE(w.exists<Ad>()) << "the story page suspends the advert entity: " << c.name;
    EXPECT_TRUE(w.exists(s->handle()));
    for (int i = 0; i < 30; ++i) fresh.adverts().tick();
    EXPECT_EQ(fresh.adverts().interstitial_ready(), c.ready_after) << c.name;
  }
}

}  // namespace
}  // namespace vm
