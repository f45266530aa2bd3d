// The battle display: what it creates and where, the banner and the music, the gauges with
// their loss bars, the counters, the stage label and the stage-1 tutorial.
#include "battle/ui.h"

#include <cmath>

#include "battle/display_pictures.h"
#include "battle/item_pos_time.h"
#include "battle/skill_buttons.h"
#include "battle/spell_btn.h"
#include "battle/stop_btn.h"
#include "tests/battle/battle_ui_fixture.h"
#include "waves/dragon/dragon_buff.h"
#include "waves/time_bar.h"

namespace vm {
namespace {

// rec holds the texts and sprites of the latest draw_frame() alone, so what a test needs from a
// frame is read before the next one is drawn. draw_frame() also runs the frame's update:
// countdowns, regeneration and the tutorial count move on by one frame each time.
class UiTest : public test::BattleUiFixture {};

TEST_F(UiTest, CreatesTheBattlesStandingControlsInTheirPlaces) {
  open_quiet();
  // Going by KindInfo lets one loop check controls of different classes, each by its exact count
  // and its place.
  struct Place {
    const KindInfo* kind;
    double x, y;
  } places[] = {
      {&StopBtn::info(), 660, 60},         {&MaterialBeam::info(), 450, 175}, {&MaterialStorm::info(), 520, 175},
      {&MaterialMove::info(), 590, 175},   {&MaterialQuorl::info(), 660, 175},
  };
  for (const Place& p : places) {
    // A count of exactly 1 makes first() below both non-null and the sole one of its kind.
    ASSERT_EQ(world.count(*p.kind), 1) << p.kind->name;
    const Entity* e = world.first(*p.kind);
    EXPECT_EQ(e->x, p.x) << p.kind->name;
    EXPECT_EQ(e->y, p.y) << p.kind->name;
  }
  EXPECT_EQ(world.count<Nexus>(), 1);
  EXPECT_EQ(world.count<ItemPosTime>(), 1);
  EXPECT_EQ(world.count<waves::DragonBuff>(), 1) << "on a campaign stage too";
  std::vector<const SpellBtn*> spells;
  // The indices below rely on each() visiting the buttons from left to right, 75 apart, and on the
  // face constants following kHeal one by one in that same order.
  world.each<SpellBtn>([&](SpellBtn& b) { spells.push_back(&b); });
  ASSERT_EQ(spells.size(), 3u);
  const double xs[] = {515, 590, 665};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(spells[i]->x, xs[i]);
    EXPECT_EQ(spells[i]->y, 1080);
    EXPECT_EQ(spells[i]->face, SpellBtn::kHeal + i);
    EXPECT_DOUBLE_EQ(spells[i]->xscale, 0.7);
  }
  const Nexus* nexus = world.first<Nexus>();
  EXPECT_EQ(nexus->x, 360);
  EXPECT_EQ(nexus->y, 1080);
}

TEST_F(UiTest, AddsTheBannerAtTheBottomCentre) {
  open_quiet();
  Adverts& ads = services.adverts();
  ASSERT_TRUE(ads.banner_shown());
  // The local banner draws its name at its left edge + 32, half its height down.
  test::FrameRecord strip;
  // The banner is drawn by the advert service and not by an entity of the world, so it gets a
  // record of its own in place of rec.
  ads.draw(strip);
  const test::FrameRecord::Text* name = strip.find_text("Vellmarch");
  ASSERT_NE(name, nullptr);
  // Taking the 32 off the name's x gives the strip's left edge; that edge lying half a width left
  // of 360 is what centres it.
  EXPECT_EQ(name->x - 32, 360 - ads.banner_width() / 2);
  // The name stands half the height down, so adding the other half gives the bottom edge, which
  // has to meet 1280.
  EXPECT_EQ(name->y + ads.banner_height() / 2, 1280);
}

TEST_F(UiTest, TheBattleMusicLoopsWhileMusicIsOnAndStopsWithTheScreen) {
  struct Case {
    double bgm;
    int loops;
  } cases[] = {{1, 1}, {0, 0}};
  for (const Case& c : cases) {
    // The switch is set before the battle opens, and the sounds and events of the case before are
    // dropped, so the count below covers this opening alone.
    gs().bgm = c.bgm;
    audio().stop_all();
    audio().clear_events();
    open_quiet();
    // Counting the loop events catches music that is started twice, which is_playing() alone would
    // not show.
    int loops = 0;
    for (const auto& e : audio().events())
      if (e.what == "loop" && e.name == snd::kBattleMusic) ++loops;
    EXPECT_EQ(loops, c.loops) << c.bgm;
    EXPECT_EQ(audio().is_playing(snd::kBattleMusic), c.bgm == 1);
  }
  // The last case left the music off, so it goes back on before the restart is tried.
  gs().bgm = 1;
  open_quiet();
  world.restart_screen();
  step();
  EXPECT_TRUE(audio().is_playing(snd::kBattleMusic)) << "a restart starts it again";
  world.open_screen(stage_select_screen_name(1));
  step();
  EXPECT_FALSE(audio().is_playing(snd::kBattleMusic)) << "the screen's end stops it";
}

TEST_F(UiTest, TheHealthLossBarDrainsAFullGaugeInFiveSecondsAndAHealJumpsBothBars) {
  open_quiet();
  gs().kb_hpmax = 100;
  gs().kb_hp = 100;
  // A frame at full health brings the loss bar to 100, the value it has to drain from after the
  // hit.
  draw_frame();
  gs().kb_hp = 60;  // a hit
  draw_frame();
  auto loss = rec.of(kHealthLossPicture);
  ASSERT_EQ(loss.size(), 1u);
  EXPECT_DOUBLE_EQ(loss[0].src.width(), kGaugeWidth) << "the red bar still shows 100";
  EXPECT_EQ(loss[0].x, 280);
  EXPECT_EQ(loss[0].y, 49);
  auto hp = rec.of(kHealthGaugePicture);
  ASSERT_EQ(hp.size(), 1u);
  EXPECT_DOUBLE_EQ(hp[0].src.width(), kGaugeWidth * 0.6);
  // The hit's own frame counts as the first and still shows the full red bar. Sixty drains of 2/3
  // then take it from 100 to 60, so about the 61st frame is the first without red, give or take
  // one for rounding. The limit of 200 ends the loop if the bar never empties, and the check on
  // the count then fails.
  int frames = 1;
  while (!rec.of(kHealthLossPicture).empty() && frames < 200) {
    draw_frame();
    ++frames;
  }
  // 40 of health at 100 / 150 a frame: 60 frames of red bar.
  EXPECT_NEAR(frames, 61, 1);
  EXPECT_NEAR(world.first<Ui>()->kb_hppre, 60, 1e-6);

  // Only one frame passes after this hit, so the red bar is still close to 60 when the health
  // rises past it to 90. It must then jump up to 90 with the gauge, leaving no red to draw.
  gs().kb_hp = 30;
  draw_frame();
  gs().kb_hp = 90;  // a heal before the red bar has met the health
  draw_frame();
  EXPECT_TRUE(rec.of(kHealthLossPicture).empty());
  EXPECT_DOUBLE_EQ(world.first<Ui>()->kb_hppre, 90);
  EXPECT_DOUBLE_EQ(rec.of(kHealthGaugePicture)[0].src.width(), kGaugeWidth * 0.9);
}

TEST_F(UiTest, TheManaGaugeHasItsOwnLossBarUnderTheHealthGauge) {
  open_quiet();
  gs().kb_mana_tt = 100;
  gs().kb_mana = 100;
  for (int i = 0; i < 200; ++i) draw_frame();  // the bar has met the full mana
  ASSERT_TRUE(rec.of(kManaLossPicture).empty());
  gs().kb_mana = 25;  // a trap planted, say
  draw_frame();
  auto loss = rec.of(kManaLossPicture);
  ASSERT_EQ(loss.size(), 1u);
  EXPECT_EQ(loss[0].x, 280);
  EXPECT_EQ(loss[0].y, 76);
  // As with the health, the frame of the loss still shows the old value: full width, though the
  // mana is already down to 25.
  EXPECT_DOUBLE_EQ(loss[0].src.width(), kGaugeWidth);
  EXPECT_DOUBLE_EQ(loss[0].src.height(), kManaGaugeHeight);
  // The mana gauge itself, regenerating a little in the frame's update.
  EXPECT_NEAR(rec.of(kManaGaugePicture)[0].src.width(), kGaugeWidth * 0.25, 1);
}

TEST_F(UiTest, DrawsTheCountersInTheStandardNumberForm) {
  open_quiet(12);
  // The values carry fractions to pin down the rounding. The attack keeps two decimals, 7.5 as
  // 7.50, and a speed of 26 reads 1.15, which is 30 frames a second over 26. Gold, health, mana
  // and the charge maximum are cut to whole numbers, so 1234.75 shows as 1234, 80.6 as 80 and 5.5
  // as 5.
  gs().kb_atk_tt = 7.5;
  gs().kb_atkspd_tt = 26;
  gs().kb_mushroom_tt = 14;
  gs().gold = 1234.75;
  gs().zek = 9;
  gs().kb_lv = 4;
  gs().kb_hp = 80.6;
  gs().kb_hpmax = 100;
  gs().kb_mana = 40.2;
  gs().kb_mana_tt = 100;
  gs().kb_mushquantity = 2;
  gs().kb_mushquantitymax = 5.5;
  gs().nexus = 2;
  gs().beam = 3;
  gs().storm = 0;
  draw_frame();
  struct Expect {
    const char* text;
    double x, y;
  } expects[] = {
      {"7.50", 55, 20},   {"1.15", 55, 65},        {"14", 55, 110},        {"1234", 322, 8},
      {"9", 530, 8},      {"4", 249, 118},         {"80 / 100", 430, 52},  {"40 / 100", 430, 80},
      {"stage 12", 400, 120}, {"2", 370, 1070},    {"2/5", 445, 980},
  };
  // The search goes by text alone, which works because the values above give eleven different
  // strings. A new row needs a string of its own, or the place of another text may be compared.
  for (const Expect& e : expects) {
    const test::FrameRecord::Text* t = rec.find_text(e.text);
    ASSERT_NE(t, nullptr) << e.text;
    EXPECT_EQ(t->x, e.x) << e.text;
    EXPECT_EQ(t->y, e.y) << e.text;
  }
  const test::FrameRecord::Text* beam = rec.text_at(465, 185);
  ASSERT_NE(beam, nullptr) << "the beam's charges, 15 right of and 10 below its button";
  EXPECT_EQ(beam->text, "3");
  EXPECT_EQ(beam->style.color, kWhite);
  // The storm button stands at 520, 175, so with the same offset its count would be at 535, 185.
  EXPECT_EQ(rec.text_at(535, 185), nullptr) << "a skill without charges shows no count";
}

TEST_F(UiTest, TheStageLabelStandsOnTheControllersTimeBarAndThePauseButtonOnTheTopBar) {
  open_stage(3);
  step(10);
  draw_frame();
  const test::FrameRecord::Text* label = rec.find_text("stage 3");
  ASSERT_NE(label, nullptr);
  auto bar = rec.of(waves::kTimeBarPicture);
  ASSERT_FALSE(bar.empty());
  // A lower order is drawn earlier, so every piece of the bar has to come before the label to
  // leave it readable.
  for (const auto& b : bar) EXPECT_LT(b.order, label->order) << "the bar is drawn first";
  EXPECT_EQ(controller()->time_w, kGaugeWidth) << "the bar's full fill is the health gauge's size";
  EXPECT_EQ(controller()->time_h, kHealthGaugeHeight);
  auto frame = rec.of(kDisplayFramePicture);
  auto pause = rec.of(kPauseButtonPicture);
  ASSERT_EQ(frame.size(), 1u);
  ASSERT_EQ(pause.size(), 1u);
  EXPECT_LT(frame[0].order, pause[0].order);
}

TEST_F(UiTest, AHuntIsLabelledAsSuch) {
  open_quiet(0, 1);
  draw_frame();
  const test::FrameRecord::Text* t = rec.find_text("DRAGON HUNT");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->x, 380);
  EXPECT_EQ(t->y, 122);
}

TEST_F(UiTest, TheNexusShowsItsLitShareOfTheLivesLeft) {
  open_quiet();
  for (double lives : {3.0, 2.0, 0.0}) {
    gs().nexus = lives;
    draw_frame();
    auto parts = rec.of(kNexusPicture);
    ASSERT_FALSE(parts.empty());
    // The unlit picture is drawn whole at every number of lives. The lit one goes over it as a
    // part, placed 50 left of and 50 above the unlit one's point and cut to lives / 3 of the
    // height: two thirds for 2 lives, and no part at all for 0.
    EXPECT_EQ(parts[0].frame, 1);
    EXPECT_EQ(parts[0].x, 360);
    EXPECT_EQ(parts[0].y, 1110);
    if (lives > 0) {
      ASSERT_EQ(parts.size(), 2u) << lives;
      EXPECT_TRUE(parts[1].part);
      EXPECT_EQ(parts[1].frame, 0);
      EXPECT_EQ(parts[1].x, 310);
      EXPECT_EQ(parts[1].y, 1060);
      EXPECT_DOUBLE_EQ(parts[1].src.height(), kNexusSize * lives / 3);
    } else {
      EXPECT_EQ(parts.size(), 1u);
    }
  }
}

TEST_F(UiTest, WhileTheHeroIsDownTheReviveCountdownShowsInWholeSeconds) {
  open_quiet();
  draw_frame();
  EXPECT_EQ(rec.text_at(360, 440), nullptr);
  gs().kb_hp = 0;  // the body line puts him down in its update
  // The hero has to be down before the countdown is set by hand. The next frame's update then
  // takes 100 to 99, and 99 / 30 = 3.3 shows as 3.
  step();
  body().kb_live_step = 100;
  draw_frame();
  const test::FrameRecord::Text* t = rec.text_at(360, 440);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->text, "3") << "99 frames left: three whole seconds";
  EXPECT_EQ(t->style.font, FontRole::Large);
  EXPECT_EQ(t->style.color, (Color{16, 27, 28, 255}));
  // Its plate lies under it, centred on it, showing the same seconds.
  const std::vector<test::FrameRecord::Sprite> plate = rec.of(kCountdownPicture);
  ASSERT_EQ(plate.size(), 1u);
  EXPECT_EQ(plate[0].x, 360);
  EXPECT_EQ(plate[0].y, 440);
  EXPECT_EQ(plate[0].frame, countdown_frame(3, 0));
  EXPECT_LT(plate[0].order, t->order);
}

TEST_F(UiTest, TheStageOneTutorialRunsOnTheFramesTheDisplayDraws) {
  open_quiet(1);
  Ui* ui = world.first<Ui>();
  const double start = ui->step;
  draw_frame();
  EXPECT_EQ(ui->step, start + 1);
  // The steps sit on the edges of the spans: the attack line is absent at 30, there from 31 to 149
  // and gone at 150. The hand is checked separately because it can outlast its line, as it does at
  // 150.
  struct Case {
    int step;
    const char* text;  // nullptr: no line
    bool hand;
  } cases[] = {
      {30, nullptr, false},
      {31, "Attack by pressing the attack button.", true},
      {149, "Attack by pressing the attack button.", true},
      {150, nullptr, true},
      {181, " Continue pressing the button#to automatically aim at nearby enemies.", true},
      {300, nullptr, false},
      {551, " Press the mushroom button # You can plant mushrooms in the field.", true},
      {1451, "If Kobbin's HP is zero, Kobbin will die. ", true},
      {1879, " When the Nexus HP is 0,#it will be defeated.", true},
      {1880, nullptr, false},
  };
  for (const Case& c : cases) {
    ui->step = c.step - 1;  // the frame's draw counts it up first
    draw_frame();
    // find_text only proves that the expected line is there; counting the yellow headline texts
    // also shows that no second line is drawn with it.
    const std::size_t yellow_lines = std::count_if(rec.texts.begin(), rec.texts.end(), [](const auto& t) {
      return t.style.color == Color{255, 255, 0, 255} && t.style.font == FontRole::Headline;
    });
    if (c.text) {
      const test::FrameRecord::Text* t = rec.find_text(c.text);
      ASSERT_NE(t, nullptr) << c.step;
      EXPECT_EQ(yellow_lines, 1u) << c.step;
    } else {
      EXPECT_EQ(yellow_lines, 0u) << c.step;
    }
    EXPECT_EQ(rec.of(kHandPicture).size(), c.hand ? 1u : 0u) << c.step;
  }
  // The mushroom line's hand is not mirrored and turned 100 degrees counter-clockwise.
  ui->step = 600;
  draw_frame();
  auto hand = rec.of(kHandPicture);
  ASSERT_EQ(hand.size(), 1u);
  EXPECT_EQ(hand[0].x, 500);
  EXPECT_EQ(hand[0].y, 980);
  EXPECT_EQ(hand[0].xscale, 1);
  EXPECT_EQ(hand[0].angle, 100);
  // The draw counts this up to 101, inside the attack line's span.
  ui->step = 100;
  draw_frame();
  hand = rec.of(kHandPicture);
  ASSERT_EQ(hand.size(), 1u);
  EXPECT_EQ(hand[0].xscale, -1) << "mirrored";
  EXPECT_EQ(hand[0].angle, -45) << "turned 45 degrees clockwise";
}

TEST_F(UiTest, TheTutorialsHandOnTheFieldFollowsTheOldestMon2AndWaitsForOne) {
  open_quiet(1);
  Ui* ui = world.first<Ui>();
  ui->step = 400;  // "Pressing an enemy in the field"
  draw_frame();
  EXPECT_TRUE(rec.of(kHandPicture).empty()) << "no Mon2 on the field: no hand";
  EXPECT_NE(rec.find_text(" Pressing an enemy in the field # you can aim and fire directly."), nullptr);
  // The older of the two is the one to follow, so a hand at the second, at 500, 600, would fail
  // the checks below.
  Entity* first = spawn_mon2(300, 400);
  spawn_mon2(500, 600);
  // Standing still, it is in the same place when the hand is compared with it as when the hand was
  // drawn.
  first->speed = 0;
  draw_frame();
  auto hand = rec.of(kHandPicture);
  ASSERT_EQ(hand.size(), 1u);
  EXPECT_DOUBLE_EQ(hand[0].x, first->x - 30);
  EXPECT_DOUBLE_EQ(hand[0].y, first->y + 10);
}

TEST_F(UiTest, NoTutorialOutsideStageOneAndNoneWhileTheBattleIsFrozen) {
  open_quiet(2);
  Ui* ui = world.first<Ui>();
  // In stage 1 this count would show the attack line's hand, so its absence below comes from the
  // stage and not from a gap between lines.
  ui->step = 100;
  draw_frame();
  EXPECT_EQ(ui->step, 100) << "the count runs in stage 1 only";
  EXPECT_TRUE(rec.of(kHandPicture).empty());
  open_quiet(1);
  // Opening a battle again makes a new display, so the earlier pointer must not be used past this
  // point.
  ui = world.first<Ui>();
  EXPECT_EQ(ui->step, 1) << "a replay starts it again: one frame drawn since the opening";
  step(10);
  const double before = ui->step;
  open_pause();
  // Were the count still running, these frames would add 30 more to it.
  step(30);
  EXPECT_EQ(ui->step, before + 1) << "it stands still under the pause panel (the press frame drew)";
}

}  // namespace
}  // namespace vm
