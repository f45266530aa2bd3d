// The legal notice and the title: their waits, the advert load on the way, the skip key, the
// title music and the start sound.
#include <gtest/gtest.h>

#include "frontend/ad_start.h"
#include "game/sounds.h"
#include "frontend/title.h"
#include "tests/frontend/front_fixture.h"

namespace vm {
namespace {

// No SetUp boots the game here. Each test calls start() itself, because some have to change the
// settings or the advert service before the first screen opens.
class StartScreensTest : public test::FrontFixture {
 protected:
  void online(bool on) { services.settings().set("online", on ? "1" : "0"); }
  // Frames of the app's advert clock.
  void advert_frames(int n) {
    // Ticks the advert service directly, so a test can give a requested load time to finish
    // without relying on the screen's own frames.
    for (int i = 0; i < n; ++i) services.adverts().tick();
  }
};

TEST_F(StartScreensTest, TheLegalNoticeWaits120FramesAndLoadsAnAdvertOnlyOnline) {
  start();
  // Offline goes first. Nothing here clears a loaded advert between the rounds, so one left by the
  // online round could still be ready when the offline round expects none.
  for (bool on : {false, true}) {
    online(on);
    world.open_screen(kLegalScreen);
    EXPECT_EQ(screen(), kLegalScreen);
    step(119);
    EXPECT_EQ(screen(), kLegalScreen) << on;
    step();
    EXPECT_EQ(screen(), kTitleScreen) << on;
    advert_frames(30);
    EXPECT_EQ(services.adverts().interstitial_ready(), on) << "the load is asked for only online";
  }
}

TEST_F(StartScreensTest, OnlyTheLegalNoticeAsFirstScreenSetsUpTheInterstitialUnit) {
  services.settings().set("interstitial_unit", "unit-for-test");
  start();
  EXPECT_EQ(services.adverts().interstitial_unit(), "unit-for-test");
  // The notice takes 120 of these frames, which leaves ten on the title, enough for an unwanted
  // second set-up there to show.
  step(130);
  ASSERT_EQ(screen(), kTitleScreen);
  EXPECT_EQ(services.adverts().interstitial_unit(), "unit-for-test")
      << "the title's own game-start handler runs only when the title opens the run";
}

TEST_F(StartScreensTest, ARunThatOpensOnTheTitleSetsUpTheInterstitialWithoutAUnit) {
  services.settings().set("interstitial_unit", "unit-for-test");
  // A unit planted before the start lets the last check tell a value the start wrote from one that
  // was simply left alone.
  services.adverts().init_interstitial("left over");
  start(kTitleScreen);
  EXPECT_EQ(services.adverts().interstitial_unit(), "");
}

TEST_F(StartScreensTest, TheKeyNSkipsTheWaitWithoutAnAdvertLoad) {
  // Being online matters: offline no advert would load anyway, and the last check would prove
  // nothing about the skip.
  online(true);
  start();
  // Far short of the 120-frame wait, so the later change of screen can only come from the key.
  step(10);
  key('x');
  step();
  EXPECT_EQ(screen(), kLegalScreen) << "only N skips";
  key('n');
  step();
  EXPECT_EQ(screen(), kTitleScreen);
  advert_frames(60);
  EXPECT_FALSE(services.adverts().interstitial_ready());
}

TEST_F(StartScreensTest, TheLegalNoticeDrawsItsSevenLinesFromY800) {
  start();
  step();
  const test::RecordingDraw::Text* t = canvas.find(
      "[Vellmarch]##Its pictures are drawn from the Noto Color Emoji font.##Its text is set in the Nanum "
      "fonts.##Both fonts are used under the SIL Open Font License.##Built on SDL2, SDL_ttf, SDL_mixer, "
      "SDL_image and SDL2_gfx,##and on SimpleIni, each under its own licence.##© The Vellmarch "
      "developers. All rights reserved.");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->x, 360);
  EXPECT_EQ(t->y, 800);
  EXPECT_EQ(t->style.halign, HAlign::Center);
  EXPECT_EQ(t->style.valign, VAlign::Top);
  EXPECT_EQ(t->style.color, kWhite);
}

TEST_F(StartScreensTest, TheTitleCoversTheScreenAndPlaysItsMusic) {
  start(kTitleScreen);
  step();
  Main* m = world.first<Main>();
  ASSERT_NE(m, nullptr);
  ASSERT_NE(m->picture, nullptr);
  EXPECT_EQ(m->picture->name, "title_picture");
  EXPECT_EQ(m->outline().x1, 0);
  EXPECT_EQ(m->outline().y1, 0);
  EXPECT_EQ(m->outline().x2, 720);
  EXPECT_EQ(m->outline().y2, 1280);
  EXPECT_TRUE(audio().is_playing(snd::kTitleMusic));
  // Longer than the legal notice's 120 frames, to show that no such timer runs on the title.
  step(200);
  EXPECT_EQ(screen(), kTitleScreen) << "the title waits for a tap";
}

TEST_F(StartScreensTest, EachTapRestartsTheWaitAndTheStartSoundPlaysOnlyWhenNotPlaying) {
  start(kTitleScreen);
  // How long the start sound lasts, in frames.
  audio().play(snd::kStart);
  int length = 0;
  // The cap of 100 ends the loop even if the sound never stops; the assertion below then fails.
  while (audio().is_playing(snd::kStart) && length < 100) {
    step();
    ++length;
  }
  ASSERT_GT(length, 2);
  ASSERT_LT(length, 25) << "a second tap within the 30-frame wait can find it ended";
  struct Case {
    int gap;    // frames between the two releases
    // With a length of 20, the gaps are 18 and 22. At 18 the first sound is still playing, so the
    // second tap adds none; at 22 it has ended and plays again. Both gaps stay under 30, so the
    // title is still open for the second tap.
    int plays;  // of the start sound
  } cases[] = {{length - 2, 1}, {length + 2, 2}};
  for (const Case& c : cases) {
    world.open_screen(kTitleScreen);
    step(length);  // any start sound of the last round has ended
    audio().clear_events();
    release(360, 640);
    step(c.gap);
    release(360, 640);
    // The first tap's wait would run out within these frames, so still being on the title shows
    // that the second tap restarted it.
    step(30);  // the release's own frame and 29 more
    EXPECT_EQ(screen(), kTitleScreen) << c.gap;
    EXPECT_TRUE(audio().is_playing(snd::kTitleMusic));
    step();
    EXPECT_EQ(screen(), kPrologueScreen) << "30 frames after the second tap";
    EXPECT_EQ(audio().plays(snd::kStart), c.plays) << c.gap;
    EXPECT_FALSE(audio().is_playing(snd::kTitleMusic));
  }
}

}  // namespace
}  // namespace vm
