// The social bonus dialog: the page opened, the 10 Zek granted once 30 frames after the first
// Yes, the flags saved and kept over a restart and a restore, No and its pending grant.
#include "frontend/social_dialog.h"

#include <gtest/gtest.h>

#include "game/sounds.h"
#include "frontend/home.h"
#include "frontend/home_load.h"
#include "frontend/quit_dialog.h"
#include "frontend/monster_looks.h"
#include "frontend/quit_pictures.h"
#include "frontend/story.h"
#include "state/monster_table.h"
#include "platform/ini_store.h"
#include "state/backup.h"
#include "tests/frontend/front_fixture.h"

namespace vm {
namespace {

constexpr double kYesX = 260, kNoX = 460, kButtonsY = 720;
constexpr double kSocialX = 560, kStoreX = 660, kTopY = 90;

class SocialDialogTest : public test::FrontFixture {
 protected:
  void SetUp() override {
    boot();
    home();
  }
  void home() {
    open(kHomeScreen);
    step();
  }
  double saved(SaveFile file, const char* key) const {
    IniFile ini;
    ini.open(files().path(file));
    return ini.read(SaveFiles::section(file), std::string("global.") + key, -1);
  }
};

TEST_F(SocialDialogTest, TheFirstYesOpensThePageAndGrantsTenZekThirtyFramesLater) {
  tap(kSocialX, kTopY);
  ASSERT_TRUE(world.exists<QuesHome>());
  EXPECT_EQ(world.read(&QuesHome::btn, -1), QuesHome::kSocialPage);
  EXPECT_FALSE(world.exists<HomeLoad>()) << "the dialog suspends the screen";
  back();
  step();
  EXPECT_FALSE(world.exists<Gameend>()) << "the back key does nothing while the dialog asks";
  EXPECT_TRUE(canvas.find("페이스북 '좋아요'를 눌러 주시면# Zek 10개를 드립니다."));
  EXPECT_TRUE(canvas.find("웹사이트로 이동하실 건가요?"));
  audio().clear_events();
  press(kYesX, kButtonsY);
  step();
  EXPECT_EQ(audio().plays(snd::kSelect), 1);
  release(kYesX, kButtonsY);
  step();
  EXPECT_EQ(services.device().last_url(), services.settings().text("social_url"));
  EXPECT_EQ(saved(SaveFile::Gold, "zek"), 5) << "the currency file is written at the release";
  EXPECT_EQ(saved(SaveFile::Etc, "facebook"), 0);
  EXPECT_TRUE(world.exists<HomeLoad>()) << "the screen runs again beneath the dialog";
  EXPECT_TRUE(world.exists<QuesHome>());
  step(29);
  EXPECT_EQ(gs().zek, 5);
  step();
  EXPECT_EQ(gs().zek, 15);
  EXPECT_EQ(gs().tot_zek, 10);
  EXPECT_EQ(gs().facebook, 1);
  EXPECT_EQ(gs().google, 0) << "the two bonuses are independent";
  EXPECT_FALSE(world.exists<QuesHome>());
  EXPECT_FALSE(world.exists<HomeYes>());
  EXPECT_FALSE(world.exists<HomeNo>());
  EXPECT_EQ(saved(SaveFile::Gold, "zek"), 15);
  EXPECT_EQ(saved(SaveFile::Etc, "facebook"), 1);
}

TEST_F(SocialDialogTest, ATakenBonusIsNeverGrantedAgainThroughRestartsAndRestores) {
  ASSERT_TRUE(write_backup(gs(), files()));  // a backup from before the bonus
  tap(kSocialX, kTopY);
  tap(kYesX, kButtonsY);
  step(30);
  ASSERT_EQ(gs().facebook, 1);
  // A restart, then a restore of the backup taken before the bonus.
  boot();
  EXPECT_EQ(gs().facebook, 1);
  ASSERT_TRUE(request_restore(gs(), files()));
  boot();
  EXPECT_EQ(gs().facebook, 1) << "the restore keeps the flag of its request";
  EXPECT_EQ(gs().backup_load, 0);
  EXPECT_EQ(gs().zek, 5) << "the balance is the backup's";
  home();
  tap(kSocialX, kTopY);
  const test::RecordingDraw::Text* thanks = canvas.find(
      "좋아요~ 감사합니다!#  #페이스북에서 새로운 소식을 확인하세요#  #  #오류 및 기타 의견 남겨 주시면#업데이트 때 "
      "반영할게요~");
  ASSERT_NE(thanks, nullptr);
  EXPECT_EQ(thanks->x, 360);
  EXPECT_EQ(thanks->y, 500);
  EXPECT_EQ(thanks->style.color, (Color{160, 155, 140, 255}));
  EXPECT_FALSE(canvas.contains("Zek 10개를 드립니다")) << "no offer once the bonus is taken";
  tap(kYesX, kButtonsY);
  EXPECT_EQ(services.device().last_url(), services.settings().text("social_url")) << "the page still opens";
  step(90);
  EXPECT_EQ(gs().zek, 5) << "no second grant";
  EXPECT_EQ(gs().facebook, 1);
  EXPECT_TRUE(world.exists<QuesHome>()) << "the dialog stays until No";
  tap(kNoX, kButtonsY);
  EXPECT_FALSE(world.exists<QuesHome>());
}

TEST_F(SocialDialogTest, ASecondYesWhileTheGrantIsPendingGrantsTheBonusOnce) {
  tap(kSocialX, kTopY);
  tap(kYesX, kButtonsY);
  step(10);
  tap(kYesX, kButtonsY);  // the dialog still asks: a second Yes opens the page again
  step(60);
  EXPECT_EQ(gs().zek, 15);
  EXPECT_EQ(gs().tot_zek, 10);
  EXPECT_EQ(gs().facebook, 1) << "set, not counted";
  EXPECT_EQ(saved(SaveFile::Etc, "facebook"), 1);
}

TEST_F(SocialDialogTest, NoClosesTheDialogAndDropsAPendingGrant) {
  tap(kSocialX, kTopY);
  audio().clear_events();
  press(kNoX, kButtonsY);
  step();
  EXPECT_EQ(audio().plays(snd::kRefusal), 1);
  release(kNoX, kButtonsY);
  step();
  EXPECT_FALSE(world.exists<QuesHome>());
  EXPECT_TRUE(world.exists<HomeLoad>());
  EXPECT_EQ(saved(SaveFile::Etc, "facebook"), 0) << "No writes the files too";
  tap(kSocialX, kTopY);
  tap(kYesX, kButtonsY);
  step(10);
  tap(kNoX, kButtonsY);
  step(60);
  EXPECT_EQ(gs().zek, 5);
  EXPECT_EQ(gs().facebook, 0);
}

TEST_F(SocialDialogTest, AfterAFirstYesTheDialogsButtonsTakeTheTouchAndTheMenuBeneathNone) {
  // Yes and No lie over the menu's achievement (240, 745) and story (480, 745) buttons, which
  // run again beneath the dialog once Yes has opened the page.
  ASSERT_NE(world.at_point<Home>(kYesX, kButtonsY).size(), 0u);
  ASSERT_NE(world.at_point<Home>(kNoX, kButtonsY).size(), 0u);
  tap(kSocialX, kTopY);
  tap(kYesX, kButtonsY);
  ASSERT_TRUE(world.exists<HomeLoad>()) << "the screen runs beneath the dialog";
  step(5);
  tap(kYesX, kButtonsY);  // Yes again: the page opens again, the menu's button beneath stays still
  EXPECT_EQ(services.game_services().overlay(), GameServices::Overlay::None);
  tap(kNoX, kButtonsY);  // within 30 frames of the first Yes
  EXPECT_FALSE(world.exists<Story>()) << "the story button beneath took the tap";
  // Gone, not merely suspended under something the tap opened.
  EXPECT_TRUE(world.members(QuesHome::info()).empty());
  EXPECT_TRUE(world.members(HomeYes::info()).empty()) << "No removes the Yes with its pending grant";
  EXPECT_TRUE(world.members(HomeNo::info()).empty());
  step(90);
  EXPECT_EQ(gs().zek, 5);
  EXPECT_EQ(gs().tot_zek, 0);
  EXPECT_EQ(gs().facebook, 0);
  EXPECT_EQ(saved(SaveFile::Etc, "facebook"), 0);
  // Nor does a menu button that the dialog's buttons leave in the open take a touch.
  tap(kSocialX, kTopY);
  tap(kYesX, kButtonsY);
  tap(kSocialX, kTopY);
  EXPECT_EQ(world.members(QuesHome::info()).size(), 1u) << "no second dialog from beneath";
  tap(kNoX, kButtonsY);
  ASSERT_FALSE(world.exists<QuesHome>());
  // Closed, the menu takes its touches again.
  tap(kNoX, kButtonsY);
  EXPECT_TRUE(world.exists<Story>());
}

TEST_F(SocialDialogTest, TheStoreQuestionHasItsOwnFlagAndThanks) {
  tap(kStoreX, kTopY);
  EXPECT_EQ(world.read(&QuesHome::btn, -1), QuesHome::kStorePage);
  EXPECT_TRUE(canvas.find("플레이 스토어 평가 해주시면# Zek 10개를 드립니다."));
  tap(kYesX, kButtonsY);
  EXPECT_EQ(services.device().last_url(), services.settings().text("store_url"));
  step(30);
  EXPECT_EQ(gs().google, 1);
  EXPECT_EQ(gs().facebook, 0);
  EXPECT_EQ(gs().zek, 15);
  tap(kStoreX, kTopY);
  EXPECT_TRUE(canvas.find("평가해 주셔서 감사합니다!##"));
  EXPECT_TRUE(canvas.sprite_of(quit_pic::kBubble));
  const int chapter = world.first<HomeYes>()->chapter;
  EXPECT_GE(chapter, 1);
  EXPECT_LE(chapter, 35);
  // The monster drawn is that chapter's, the quit dialog's picture of it, and it stays.
  const std::string monster = monster1(chapter_monster(chapter)).idle;
  const test::RecordingDraw::Sprite* drawn = canvas.sprite_of(monster);
  ASSERT_NE(drawn, nullptr) << monster;
  const double x = drawn->x, y = drawn->y;
  step(20);
  drawn = canvas.sprite_of(monster);
  ASSERT_NE(drawn, nullptr) << "one monster for the button's life";
  EXPECT_EQ(drawn->x, x);
  EXPECT_EQ(drawn->y, y);
}

}  // namespace
}  // namespace vm
