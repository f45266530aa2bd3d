// The stage result: the freeze and the saves of its opening, the rising face, the victory
// and defeat looks, the buttons, the story page after a chapter's tenth stage, the timed move
// at frame 345 (and the shop's advert button holding it back), the next-stage rule, and the
// two faults mended: the quit dialog over the result, and the progress and the first-clear
// reward reaching the files together.
#include "battle/clear.h"

#include "battle/clear_buttons.h"
#include "battle/commission.h"
#include "battle/result_pictures.h"
#include "frontend/ad.h"
#include "frontend/backspace.h"
#include "frontend/quit_dialog.h"
#include "frontend/scene.h"
#include "frontend/select/progress_page.h"
#include "platform/sdl_canvas.h"
#include "shop/point_menu.h"
#include "shop/reward_ads.h"
#include "tests/battle/battle_ui_fixture.h"

namespace vm {
namespace {

// Opens a result by hand in a running battle, then counts steps against its timeline: the face at
// rest on 16, the outcome picture at 45, a win's reset or story page at 75, the buttons at 89, the
// timed move at 345. The result freezes the battle by suspending it, so a suspended entity still
// exists, and a case must choose between counting live entities and counting all members.
class StageResult : public test::BattleUiFixture {
 protected:
  // The result as a controller opens it, on the battle screen of `stage` (the hunt's for
  // stage 0), some frames into the play. Frame n of the result is n steps after this.
  void open_result(int stage, int outcome) {
    if (stage == 0) {
      open_hunt();
      step(5);
    } else {
      open_stage(stage);
      step(5);
      clear_field();
    }
    // The outcome must be set first: the new result reads it while being created, and its face is
    // there before the next step.
    gs().clear = outcome;
    world.create<Clear>(0, 0);
  }
  // Also finds a suspended result, which the story page case relies on.
  Clear* result() const { return first_of<Clear>(); }
  bool is_live(const KindInfo& k) const { return world.first(k) != nullptr; }
  int live_entities() const {
    int n = 0;
    for (Entity* e : world.members(Entity::info()))
      if (!e->suspended()) ++n;
    return n;
  }
  // Adds up over a set of lines, so a case can demand exactly one of them without knowing which.
  int plays_of(std::span<const std::string_view> lines) {
    int n = 0;
    for (std::string_view l : lines) n += audio().plays(l);
    return n;
  }
};

TEST_F(StageResult, TheOpeningFreezesTheBattleKeepsTheBackKeyAndWritesTheFourFiles) {
  open_stage(3);
  step(5);
  // Opening the stage may have written files; with them gone, what is on disk afterwards came from
  // the result.
  remove_saves();
  gs().clear = 1;
  audio().clear_events();
  world.create<Clear>(0, 0);
  // No step comes between: the freeze, the saves and the move from (0, 0) to its own place all
  // happen during creation.
  Clear* c = result();
  EXPECT_EQ(c->x, 360);
  EXPECT_EQ(c->y, 560);
  EXPECT_EQ(c->pause, 1);
  EXPECT_TRUE(world.exists<Backspace>());
  EXPECT_TRUE(world.exists<ClearFace>());
  EXPECT_EQ(live_entities(), 3) << "the result, its face and the back key";
  EXPECT_TRUE(controller()->suspended());
  for (SaveFile f : {SaveFile::Gold, SaveFile::Main, SaveFile::Stage, SaveFile::Mate})
    EXPECT_TRUE(file_on_disk(f)) << static_cast<int>(f);
  EXPECT_FALSE(file_on_disk(SaveFile::Etc));
}

TEST_F(StageResult, TheFaceAndTheVoiceFollowTheOutcomeAndTheWornSkin) {
  struct Case {
    int outcome;
    double skin;
    int face;
    snd::HeroVoice voice;
  } cases[] = {
      {1, 0, 0, snd::HeroVoice::Victory}, {1, 4, 4, snd::HeroVoice::Victory}, {1, 8, 8, snd::HeroVoice::Victory},
      {2, 0, kDefeatedFace, snd::HeroVoice::Defeat}, {2, 8, kDefeatedFace, snd::HeroVoice::Defeat},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.outcome) + " skin " + std::to_string(c.skin));
    gs().kbn_skin = c.skin;
    open_stage(3);
    step();
    audio().clear_events();
    gs().clear = c.outcome;
    world.create<Clear>(0, 0);
    const ClearFace* face = first_of<ClearFace>();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->x, 360);
    EXPECT_EQ(face->y, 1250);
    // A win shows the worn skin's own face, while a loss shows kDefeatedFace whatever the skin;
    // the voice follows the skin in both.
    EXPECT_EQ(face->frame_index(), c.face);
    EXPECT_EQ(plays_of(snd::hero_voice(static_cast<int>(c.skin), c.voice)), 1);
  }
}

TEST_F(StageResult, TheFaceRisesFiftyPixelsAFrameAndArrivesOnItsSixteenthUpdate) {
  open_result(3, 1);
  // The face starts at 1250: 15 updates of 50 px bring it to 500, the sixteenth to 450, where up
  // turns 1 and it stays.
  step(15);
  EXPECT_EQ(first_of<ClearFace>()->y, 500);
  EXPECT_EQ(first_of<ClearFace>()->up, 0);
  step();
  EXPECT_EQ(first_of<ClearFace>()->y, 450);
  EXPECT_EQ(first_of<ClearFace>()->up, 1);
  step(10);
  EXPECT_EQ(first_of<ClearFace>()->y, 450);
}

TEST_F(StageResult, FortyFiveFramesInTheOutcomeShowsWithItsJingleAndTheFaceGoes) {
  struct Case {
    int outcome;
    int picture;
  } cases[] = {{1, 0}, {2, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.outcome);
    open_result(3, c.outcome);
    audio().clear_events();
    step(44);
    EXPECT_FALSE(world.exists<ClearImg>());
    step();
    const ClearImg* img = first_of<ClearImg>();
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->x, 360);
    EXPECT_EQ(img->y, 450);
    EXPECT_EQ(img->frame_index(), c.picture);
    EXPECT_EQ(img->step, 1) << "it counts the frame it was made in";
    // members rather than exists, so a face merely suspended would fail the check.
    EXPECT_TRUE(world.members(ClearFace::info()).empty());
    if (c.outcome == 1) EXPECT_EQ(plays_of(snd::kVictoryJingles), 1);
    else EXPECT_EQ(audio().plays(snd::kDefeatJingle), 1);
  }
}

TEST_F(StageResult, TheButtonsComeEightyNineFramesInAndOnlyTwoAfterAHunt) {
  struct Case {
    int stage;  // 0: a hunt
    int outcome;
    bool stage_buttons;
  } cases[] = {{3, 1, true}, {3, 2, true}, {0, 1, false}, {0, 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.stage) + "/" + std::to_string(c.outcome));
    open_result(c.stage, c.outcome);
    step(88);
    EXPECT_FALSE(world.exists<PointMenu>());
    EXPECT_FALSE(world.exists<ClearBtnMenu>());
    step();
    struct Place {
      const KindInfo* kind;
      double x, y;
    } places[] = {{&PointMenu::info(), 360, 750}, {&ClearBtnMenu::info(), 250, 655},
                  {&ClearBtnRe::info(), 360, 655}, {&ClearBtnNext::info(), 470, 655}};
    for (const Place& p : places) {
      // After a hunt the retry and next buttons are left out; PointMenu and the menu button come
      // in all four cases.
      const bool wanted = c.stage_buttons || p.kind == &PointMenu::info() || p.kind == &ClearBtnMenu::info();
      ASSERT_EQ(world.count(*p.kind), wanted ? 1 : 0) << p.kind->name;
      if (!wanted) continue;
      EXPECT_EQ(world.first(*p.kind)->x, p.x) << p.kind->name;
      EXPECT_EQ(world.first(*p.kind)->y, p.y) << p.kind->name;
    }
    // Frame 189 is still before the timed move at 345, so the count is of this same result.
    step(100);
    EXPECT_EQ(world.count<ClearBtnMenu>(), 1) << "made once";
  }
}

TEST_F(StageResult, SeventyFiveFramesIntoAWinTheBattleIsReset) {
  open_result(3, 1);
  gs().kb_hp = 10;
  gs().kb_mana = 5;
  gs().kb_mushquantity = 4;
  gs().nexus = 1;
  gs().slow = 1;
  // The reset belongs to frame 75 exactly, so frame 74 must still show the old values.
  step(74);
  EXPECT_EQ(gs().kb_hp, 10);
  step();
  EXPECT_EQ(gs().kb_hp, gs().kb_hpmax);
  EXPECT_EQ(gs().kb_mana, gs().kb_mana_tt);
  EXPECT_EQ(gs().kb_mushquantity, 0);
  EXPECT_EQ(gs().nexus, gs().nexus_max);
  EXPECT_EQ(gs().slow, 0);
  // The outcome flag returns to 0 here, yet the win's move at frame 345 still happens, so the
  // result does not depend on the flag for it.
  EXPECT_EQ(gs().clear, 0);
}

TEST_F(StageResult, At345FramesAWinMovesToTheNextStageAndADefeatRetries) {
  struct Case {
    int outcome;
    int next_stage;
  } cases[] = {{1, 4}, {2, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.outcome);
    // Fifteen is the progress of a won stage; with 0 the next stage is refused, as the next
    // button's case shows.
    gs().stg[3] = 15;
    open_result(3, c.outcome);
    // A low health to be restored: after a win by frame 75, after a loss by the move at the
    // latest.
    gs().kb_hp = 10;
    step(344);
    ASSERT_TRUE(result());
    EXPECT_EQ(gs().stage_name, 3);
    // This is frame 344: files removed now can come back only through the move's own save.
    remove_saves();
    step();
    EXPECT_EQ(gs().stage_name, c.next_stage);
    EXPECT_EQ(result(), nullptr) << "the screen was restarted";
    EXPECT_EQ(world.screen(), stage_screen_name(1));
    EXPECT_LE(frame_of_play(), 1) << "a fresh controller";
    EXPECT_EQ(gs().kb_hp, gs().kb_hpmax);
    EXPECT_EQ(gs().nexus, gs().nexus_max);
    EXPECT_EQ(gs().clear, 0);
    EXPECT_TRUE(file_on_disk(SaveFile::Gold));
    EXPECT_TRUE(services.adverts().banner_shown()) << "the new battle's display adds it";
  }
}

TEST_F(StageResult, TheShopsLiveAdvertButtonHoldsTheMoveBackForGood) {
  struct Case {
    int outcome;
    bool covered;  // a shop dialog suspends the advert button
    bool moves;
  } cases[] = {{1, false, false}, {2, false, false}, {1, true, true}, {2, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.outcome) + (c.covered ? " covered" : " live"));
    gs().stg[3] = 15;
    open_result(3, c.outcome);
    step(200);
    // The button is put in at frame 200 without opening the shop; what counts is whether it is
    // live at frame 345.
    RewardAd* advert = world.create<RewardAd>(150, 1160);
    // A suspended advert button no longer holds the move back.
    if (c.covered) world.suspend(*advert);
    step(144);
    remove_saves();
    step();  // frame 345
    EXPECT_EQ(result() == nullptr, c.moves);
    EXPECT_TRUE(file_on_disk(SaveFile::Gold)) << "the currency file is written either way";
    if (c.moves) continue;
    EXPECT_EQ(gs().stage_name, 3);
    // The move is decided on frame 345 alone. Removing the button later does not bring it back, so
    // the result then waits for its own buttons.
    world.destroy(*advert);  // the shop closes
    step(1000);
    EXPECT_NE(result(), nullptr) << "a move held back never comes back";
    EXPECT_EQ(gs().stage_name, 3);
  }
}

TEST_F(StageResult, AfterAChaptersTenthStageTheStoryPageTakesOverWithAnAdvert) {
  services.settings().set("online", "1");
  // The page is the stage divided by ten, plus 3: 120 gives 15 and 350 gives 38. Stage 351 stands
  // apart with page 40 and no advert.
  struct Case {
    int stage;
    int page;
    bool advert;
  } cases[] = {{10, 4, true}, {120, 15, true}, {350, 38, true}, {351, 40, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    gs().stg[static_cast<std::size_t>(c.stage)] = 15;
    open_result(c.stage, 1);
    step(74);
    EXPECT_TRUE(world.members(Scene::info()).empty());
    step();
    std::vector<Entity*> scenes = world.members(Scene::info());
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_EQ(static_cast<Scene*>(scenes[0])->page, c.page);
    EXPECT_EQ(world.members(Ad::info()).size(), c.advert ? 1u : 0u);
    EXPECT_TRUE(result()->suspended()) << "the story page holds the result for good";
    // 75 + 400 passes both the buttons' frame 89 and the move's 345, so their absence means a
    // stopped timeline.
    step(400);
    EXPECT_TRUE(world.members(PointMenu::info()).empty()) << "no buttons ever";
    EXPECT_TRUE(world.members(ClearBtnMenu::info()).empty());
    EXPECT_EQ(gs().stage_name, c.stage) << "and no timed move";
    EXPECT_NE(result(), nullptr);
  }
}

TEST_F(StageResult, TheChaptersAdvertIsAskedForWhenTheDeviceIsOnline) {
  for (bool online : {false, true}) {  // an advert once ready stays ready, so offline first
    SCOPED_TRACE(online);
    services.settings().set("online", online ? "1" : "0");
    gs().stg[10] = 15;
    open_result(10, 1);
    step(75);
    // The advert entity is created offline as well; whether an advert was requested shows only in
    // the service.
    ASSERT_EQ(world.members(Ad::info()).size(), 1u);
    // The local service has an advert ready 30 of its frames after a request.
    for (int i = 0; i < 30; ++i) services.adverts().tick();
    EXPECT_EQ(services.adverts().interstitial_ready(), online);
  }
}

TEST_F(StageResult, TheFirstWonRunOfStageFivePostsItsMilestone) {
  const std::string id = services.settings().text("ach_stage5");
  // Progress 15 marks the first won run; 30 stands for a later one, which posts nothing.
  struct Case {
    double progress;
    bool online;
    double posted;
  } cases[] = {
      // The platform keeps the highest post: the later runs first.
      {30, true, 0},
      {30, false, 0},
      {15, false, 100},  // the result posts without asking for the network
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.progress) + (c.online ? " online" : " offline"));
    services.settings().set("online", c.online ? "1" : "0");
    gs().stg[5] = c.progress;
    open_result(5, 1);
    step(75);
    EXPECT_EQ(services.game_services().achievement(id), c.posted);
    EXPECT_EQ(services.game_services().signed_in(), c.posted > 0) << "asked to sign in first";
  }
}

TEST_F(StageResult, TheNextButtonFollowsTheNextStageRule) {
  // An unfinished stage refuses and a finished one leads to the next. A chapter's tenth stage
  // leads to the select screen instead, and the last stage, 351, goes there even without progress.
  // Stage 60 belongs to the second select screen.
  struct Case {
    int stage;
    double progress;
    std::string screen;  // empty: refused, the result stays
    double stage_after;
  } cases[] = {
      {3, 0, "", 3},
      {3, 15, stage_screen_name(1), 4},
      {10, 15, stage_select_screen_name(1), 10},
      {60, 15, stage_select_screen_name(2), 60},
      {351, 0, stage_select_screen_name(8), 351},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    gs().stg[static_cast<std::size_t>(c.stage)] = c.progress;
    open_result(c.stage, 2);  // after a defeat, so no story page comes first
    step(89);
    audio().clear_events();
    tap(470, 655);
    if (c.screen.empty()) {
      EXPECT_EQ(gs().message, 14);
      EXPECT_EQ(audio().plays(snd::kRefusal), 1);
      EXPECT_NE(result(), nullptr);
      EXPECT_TRUE(world.exists<ClearBtnNext>());
    } else {
      EXPECT_EQ(world.screen(), c.screen);
      EXPECT_EQ(result(), nullptr);
    }
    EXPECT_EQ(gs().stage_name, c.stage_after);
    // A refusal must leave the flag at 2, since the result is still in use; leaving clears it.
    EXPECT_EQ(gs().clear, c.screen.empty() ? 2 : 0);
  }
}

TEST_F(StageResult, TheMenuButtonLeavesForTheProgressPageOrTheHuntsSelectScreen) {
  // Stage 50 finished puts the progress page on the second select screen, although the stage just
  // played was 3.
  gs().stg[50] = 15;
  open_result(3, 2);
  step(89);
  tap(250, 655);
  EXPECT_EQ(world.screen(), stage_select_screen_name(2));
  EXPECT_EQ(gs().stage_name, 0);
  open_result(0, 1);
  step(89);
  tap(250, 655);
  EXPECT_EQ(world.screen(), kSelectDragonScreen);
}

TEST_F(StageResult, APressReleasedAwayOnlyRestoresTheLookAndAnUnarmedReleaseOnlySaves) {
  open_result(3, 2);
  step(89);
  press(360, 655);
  step();
  // Frame 4 is the pressed look of the button whose resting frame is 1.
  EXPECT_EQ(first_of<ClearBtnRe>()->frame_index(), 4);
  release(600, 1000);
  step();
  EXPECT_EQ(first_of<ClearBtnRe>()->frame_index(), 1);
  EXPECT_DOUBLE_EQ(first_of<ClearBtnRe>()->xscale, 1);
  // The files go first, so the Gold file below can only come from the unarmed release: it writes
  // but does not retry.
  remove_saves();
  release(360, 655);
  step();
  EXPECT_NE(result(), nullptr) << "no retry without a press on it";
  EXPECT_TRUE(file_on_disk(SaveFile::Gold));
}

TEST_F(StageResult, AWonHuntWaitsForItsButtonsAndALostOneRestartsTheHunt) {
  open_result(0, 1);
  gs().kb_hp = 10;
  step(345);
  EXPECT_NE(result(), nullptr) << "a won hunt has no timed move";
  EXPECT_EQ(gs().kb_hp, gs().kb_hpmax) << "but the battle reset";
  EXPECT_TRUE(world.members(Scene::info()).empty());
  open_result(0, 2);
  step(345);
  EXPECT_EQ(result(), nullptr);
  EXPECT_EQ(world.screen(), kDragonScreen);
}

TEST_F(StageResult, AnOutcomeFlagOfNeitherWinNorLossOnlyFreezesAndSaves) {
  open_stage(3);
  step(3);
  remove_saves();
  gs().clear = 0;
  world.create<Clear>(0, 0);
  EXPECT_TRUE(file_on_disk(SaveFile::Stage));
  EXPECT_FALSE(world.exists<ClearFace>());
  // Past every mark of the timeline, 345 included: with no outcome the result never goes beyond
  // its opening.
  step(400);
  EXPECT_FALSE(world.exists<ClearImg>());
  EXPECT_NE(result(), nullptr);
  EXPECT_TRUE(controller()->suspended());
}

TEST_F(StageResult, TheRewardLineShowsTheGoldInYellowAndTheZekInRedBesideTheirIcons) {
  open_quiet();
  // The amounts are formatted differently: gold as a whole number, Zek with two decimals, so 2.5
  // reads "+2.50".
  gs().gold_draw = 1250;
  gs().zek_draw = 2.5;
  world.create<Commission>(0, 0);
  draw_frame();
  struct Expect {
    const char* text;
    double x, y;
    Color colour;
  } expects[] = {{"+1250", 260, 830, {255, 255, 0, 255}}, {"+2.50", 460, 830, {255, 0, 0, 255}}};
  for (const Expect& e : expects) {
    const test::FrameRecord::Text* t = rec.find_text(e.text);
    ASSERT_NE(t, nullptr) << e.text;
    EXPECT_EQ(t->x, e.x) << e.text;
    EXPECT_EQ(t->y, e.y) << e.text;
    EXPECT_EQ(t->style.color, e.colour) << e.text;
    EXPECT_EQ(t->style.font, FontRole::Headline) << e.text;
  }
  auto icons = rec.of(kRewardIconsPicture);
  ASSERT_EQ(icons.size(), 2u);
  EXPECT_EQ(icons[0].frame, 0) << "gold";
  EXPECT_EQ(icons[0].x, 210);
  EXPECT_EQ(icons[0].y, 840);
  EXPECT_EQ(icons[1].frame, 1) << "Zek";
  EXPECT_EQ(icons[1].x, 410);
  EXPECT_EQ(icons[1].y, 840);
  // All of it stands on the dark strip, drawn first, so it reads over any battle.
  auto plate = rec.of(kRewardPlatePicture);
  ASSERT_EQ(plate.size(), 1u);
  const PictureDef& pic = PictureBook::game().get(kRewardPlatePicture);
  const PictureDef& icon = PictureBook::game().get(kRewardIconsPicture);
  // A picture is painted with its origin at the given point, so subtracting the origin gives the
  // top left corner, and adding the size the bottom right.
  const Rect strip{plate[0].x - pic.origin_x, plate[0].y - pic.origin_y, plate[0].x - pic.origin_x + pic.width,
                   plate[0].y - pic.origin_y + pic.height};
  for (const auto& i : icons) {
    EXPECT_LT(plate[0].order, i.order);
    EXPECT_GE(i.x - icon.origin_x, strip.x1);
    EXPECT_GE(i.y - icon.origin_y, strip.y1);
    EXPECT_LE(i.y - icon.origin_y + icon.height, strip.y2);
  }
  for (const Expect& e : expects) {
    const test::FrameRecord::Text* t = rec.find_text(e.text);
    EXPECT_LT(plate[0].order, t->order);
    EXPECT_GE(t->y, strip.y1);
  }
  const test::FrameRecord::Text* zek = rec.find_text("+2.50");
  std::unique_ptr<SdlCanvas> canvas = SdlCanvas::headless();
  ASSERT_NE(canvas, nullptr);
  // The check needs the real font's size, so the recorded text and style are measured again on a
  // headless canvas.
  const Size size = canvas->draw().text_size(zek->text, zek->style);
  EXPECT_LE(zek->y + size.h, strip.y2) << "the amounts are as tall as the strip allows";
  EXPECT_LE(zek->x + size.w, strip.x2) << "a Zek amount of four figures fits";
}

TEST_F(StageResult, TheSlowingFieldsLoopEndsWithTheBattleWhenTheResultOpens) {
  struct Case {
    const char* way_out;
  } cases[] = {{"menu"}, {"quit dialog"}, {"story page"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.way_out);
    const std::string way = c.way_out;
    // Stage 10 ends a chapter, so its win opens the story page; stage 3 gives an ordinary result.
    const int stage = way == "story page" ? 10 : 3;
    gs().stg[static_cast<std::size_t>(stage)] = 15;
    // The previous round's sounds end here, so a loop heard below belongs to this field.
    audio().stop_all();
    gs().move = 1;
    open_stage(stage);
    step(5);
    tap(590, 175);  // the Entropy Field, up for 300 frames
    ASSERT_TRUE(audio().is_playing(snd::kFieldLoop));
    // The result is opened by hand because open_result would open the stage anew and lose the
    // field just started.
    clear_field();
    gs().clear = 1;
    world.create<Clear>(0, 0);
    EXPECT_FALSE(audio().is_playing(snd::kFieldLoop)) << "the field is frozen for good";
    if (way == "menu") {
      step(89);
      tap(250, 655);
      ASSERT_EQ(world.screen(), ProgressPage::screen(gs()));
    } else if (way == "quit dialog") {
      step(100);
      back();
      step();
      tap(kQuitNoX, kQuitButtonY);
      ASSERT_NE(result(), nullptr);
    } else {
      step(75);
      ASSERT_EQ(world.members(Scene::info()).size(), 1u);
    }
    // All three routes stay under the field's 300 frames, so the silence does not come from it
    // running out.
    step(30);
    EXPECT_FALSE(audio().is_playing(snd::kFieldLoop));
  }
}

TEST_F(StageResult, LeavingAHuntForItsSelectScreenEndsTheBattleMusic) {
  gs().bgm = 1;
  for (const char* from : {"result", "pause panel"}) {
    SCOPED_TRACE(from);
    if (std::string(from) == "result") {
      open_result(0, 1);
      step(89);
    } else {
      open_hunt();
      step(5);
      open_pause();
    }
    // Music must still play over the result and the pause panel, or the silence after leaving
    // would prove nothing.
    ASSERT_TRUE(audio().is_playing(snd::kBattleMusic));
    tap(250, 655);
    ASSERT_EQ(world.screen(), kSelectDragonScreen);
    step();
    EXPECT_FALSE(audio().is_playing(snd::kBattleMusic));
  }
}

// ---- the faults mended ----

TEST_F(StageResult, TheQuitDialogOverTheResultReturnsToItExactlyAsItWas) {
  for (const char* screen : {"chapter", "hunt"}) {
    SCOPED_TRACE(screen);
    const bool hunt = std::string(screen) == "hunt";
    gs().stg[3] = 15;
    // A won stage and a lost hunt both have a timed move at 345 to check afterwards; a won hunt
    // has none.
    open_result(hunt ? 0 : 3, hunt ? 2 : 1);
    step(100);  // the buttons are up
    back();
    step();
    ASSERT_TRUE(world.exists<Gameend>());
    tap(kQuitNoX, kQuitButtonY);
    ASSERT_FALSE(world.exists<Gameend>());
    // The dialog suspends what lies beneath it; its closing must wake the result's own entities
    // but not the battle the result had frozen before.
    EXPECT_TRUE(is_live(Clear::info()));
    EXPECT_TRUE(is_live(ClearImg::info()));
    EXPECT_TRUE(is_live(PointMenu::info()));
    EXPECT_TRUE(is_live(ClearBtnMenu::info()));
    if (!hunt) {
      EXPECT_TRUE(is_live(ClearBtnRe::info()));
      EXPECT_TRUE(is_live(ClearBtnNext::info()));
    }
    EXPECT_FALSE(world.exists<Ui>()) << "the finished battle stays frozen behind the result";
    EXPECT_FALSE(world.exists<Kobbin>());
    EXPECT_FALSE(world.exists<waves::StageController>() || world.exists<waves::StageDragon>());
    EXPECT_TRUE(world.exists<Backspace>());
    // The result's own timeline goes on (it stood still while the dialog was open): the
    // move after the won stage, the retry after the lost hunt.
    step(250);
    // Frame 100 plus 250 more passes the move at 345.
    EXPECT_EQ(result(), nullptr);
    if (hunt) EXPECT_EQ(world.screen(), kDragonScreen);
    else EXPECT_EQ(gs().stage_name, 4);
  }
}

TEST_F(StageResult, TheQuitDialogBeforeTheButtonsLeavesTheResultAWayOut) {
  open_result(3, 2);
  // Frame 30 comes before the outcome picture at 45 and the buttons at 89, so both must still be
  // made after the dialog closes.
  step(30);
  back();
  step();
  tap(kQuitNoX, kQuitButtonY);
  // 30 + 60 reaches 90, one past the buttons' frame.
  step(60);
  EXPECT_TRUE(is_live(ClearBtnMenu::info()));
  EXPECT_TRUE(is_live(ClearBtnRe::info()));
  EXPECT_FALSE(world.exists<waves::StageController>());
  EXPECT_EQ(world.count<ClearBtnMenu>(), 1);
}

TEST_F(StageResult, TheOutcomesProgressAndTheFirstClearRewardReachTheFilesInOneSave) {
  // Stage 1's first won run, fourteen of its fifteen outcome frames spent on a loss that
  // the Barrier spell cut short: the result then opens on the win's first frame, and the
  // controller adds the first progress step and pays the reward after the opening.
  open_stage(1);
  const double gold = gs().gold, zek = gs().zek;
  while (frame_of_play() < 100) play_and_clear();
  // Starts a loss; after fourteen frames step_draw_delay reads 1, so one outcome frame is left.
  // Refilling the lives turns that last frame into the win's first.
  gs().nexus = 0;
  for (int i = 0; i < 14; ++i) play_and_clear();
  ASSERT_EQ(controller()->step_draw_delay, 1);
  gs().nexus = gs().nexus_max;
  while (!result_open()) play_and_clear();
  ASSERT_EQ(gs().stg[1], 1);
  ASSERT_EQ(gs().gold, gold + 100) << "the reward, paid after the result opened";
  // The files are read after one further step, because the progress and the reward came after the
  // opening's own save.
  step();
  EXPECT_EQ(saved(SaveFile::Stage, stage_key(1)), 1);
  EXPECT_EQ(saved(SaveFile::Gold, "global.gold"), gold + 100);
  EXPECT_EQ(saved(SaveFile::Gold, "global.zek"), zek + 1);
}

TEST_F(StageResult, AWholeFirstWinReachesTheStageFileWithAllItsProgress) {
  open_stage(1);
  const double gold = gs().gold;
  while (!result_open()) play_and_clear();
  // With no loss cut short beforehand, all fifteen outcome frames count for the win, giving the
  // full 15 that the next-stage rule asks for.
  ASSERT_EQ(gs().stg[1], 15);
  step();
  EXPECT_EQ(saved(SaveFile::Stage, stage_key(1)), 15);
  EXPECT_EQ(saved(SaveFile::Gold, "global.gold"), gold + 100);
  EXPECT_EQ(world.count<Commission>(), 0) << "the reward line is frozen with the battle";
  // count skips suspended entities and members does not, so together they show a reward line that
  // exists but is frozen.
  EXPECT_EQ(world.members(Commission::info()).size(), 1u);
}

}  // namespace
}  // namespace vm
