// The stage controller entity on its battle screen: creation, the frame count, spawn rows and
// their frames, places and speeds, the pool pick, the clear test, the 15 outcome frames with
// the progress and the first-clear reward, the loss, the monster level, the final stage's
// level, a stage its chapter does not hold, and the time bar.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <set>

#include "battle/commission.h"
#include "battle/kill_reward.h"
#include "battle/monster.h"
#include "battle/start_banner.h"
#include "game/screens.h"
#include "game/sounds.h"
#include "platform/picture_book.h"
#include "tests/waves/stage_play.h"
#include "waves/time_bar.h"

namespace vm::waves {
namespace {

using namespace vm::waves::testing;

// Records the time bar's drawing.
class BarProbe final : public NullDraw {
 public:
  struct Part {
    int frame;
    Rect src;
    double x, y;
  };
  void sprite(const PictureDef& pic, int frame, double x, double y, double sx, double sy, double a, Color t,
              double al) override {
    if (pic.name == kTimeBarPicture) cases.push_back(frame);
    NullDraw::sprite(pic, frame, x, y, sx, sy, a, t, al);
  }
  void sprite_part(const PictureDef& pic, int frame, const Rect& src, double x, double y, double sx, double sy,
                   Color t, double al) override {
    if (pic.name == kTimeBarPicture) parts.push_back({frame, src, x, y});
    NullDraw::sprite_part(pic, frame, src, x, y, sx, sy, t, al);
  }
  void reset() {
    cases.clear();
    parts.clear();
  }
  std::vector<int> cases;
  std::vector<Part> parts;
};

class StageController_ : public StageFixture {
 protected:
  // Plays with the field kept empty, so the win test passes as soon as it may.
  void play_empty(int frames) {
    for (int i = 0; i < frames && !result_open(); ++i) {
      play();
      clear_field();
    }
  }
  // Plays with the field kept empty until the first outcome frame; answers its frame.
  int play_empty_to_outcome() {
    while (gs().clear == 0 && !result_open()) play_empty(1);
    return frame_of_play();
  }
  // The same, up to the first frame of a win.
  int play_empty_to_win() {
    while (gs().clear != 1 && !result_open()) play_empty(1);
    return frame_of_play();
  }
  int count_of(const KindInfo& k) const { return static_cast<int>(world.members(k).size()); }
};

bool on_grid(double x) { return std::fmod(x, 40) < 1e-9 && x >= 80 && x <= 640; }
bool on_lane(double x) { return x == 150 || x == 300 || x == 450 || x == 600; }

TEST_F(StageController_, CreationSetsTheLivesTheCountdownAndTheBarStart) {
  gs().nexus = 0;
  open_stage(7);
  StageController* c = controller();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->kind_name(), "Stage1");
  EXPECT_EQ(c->step, 0);
  EXPECT_EQ(c->step_draw_delay, 15);
  EXPECT_EQ(c->alltime, 0);
  EXPECT_EQ(c->time_max, 0);
  EXPECT_EQ(c->time_real, 2400);
  EXPECT_GT(c->time_w, 0);
  EXPECT_GT(c->time_h, 0);
  EXPECT_EQ(gs().nexus_max, 3);
  EXPECT_EQ(gs().nexus, 3);
  EXPECT_EQ(count_of(Start::info()), 1);

  play();
  EXPECT_EQ(c->step, 1);
  EXPECT_EQ(c->alltime, 2400);
  EXPECT_EQ(c->time_max, 2400);
  EXPECT_EQ(c->time_real, 2399);
  EXPECT_EQ(c->slots[1].name, "Mon2");
  EXPECT_EQ(c->slots[2].name, "Mon1");
  EXPECT_EQ(c->slots[2].speed, 1.5);
  EXPECT_EQ(c->slots[37].speed, 2);
  EXPECT_EQ(c->slots[24].speed, 0);
  play(43);
  EXPECT_EQ(count_of(Start::info()), 1);
  play();
  EXPECT_EQ(count_of(Start::info()), 0);  // the banner's 45 frames are over
}

TEST_F(StageController_, EachChapterScreenHoldsItsOwnController) {
  for (int chapter : {1, 2, 10, 17, 35, 36}) {
    open_chapter_screen(chapter, chapter == 36 ? 351 : 10 * chapter);
    ASSERT_NE(controller(), nullptr) << chapter;
    EXPECT_EQ(controller()->kind_name(), "Stage" + std::to_string(chapter));
    EXPECT_EQ(controller()->chapter(), chapter);
    EXPECT_TRUE(controller()->schedule().known()) << chapter;
  }
}

TEST_F(StageController_, RowsSpawnOnTheirFramesAtTheirPlacesAndSpeeds) {
  hold_the_line();
  struct Case {
    int stage, kind;
    std::vector<int> frames;
    double speed;
    bool grid;  // else lanes
  } cases[] = {
      {1, 2, {90, 290, 490, 690, 890, 1090}, 1, true},  // the first update is frame 1
      {6, 1, {2100}, 1.5, false},                       // an end row: once, on frame A
      {10, 3, {120, 440, 760, 1080, 1400, 1720, 2040, 2360, 2680, 3000}, 1, false},  // the tenth on A
      {10, 1, {1500, 3000}, 1.5, false},
      {34, 6, {900, 1400, 1900, 2400, 2400}, -1, false},  // R4 at Mon7's speed, the end row at its own
      {44, 8, {200, 700, 1200, 1700, 2200, 2400}, -1, false},
      {81, 15, {}, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("stage " + std::to_string(c.stage) + " kind " + std::to_string(c.kind));
    open_stage(c.stage);
    play_to(controller()->schedule().window() + 1);
    if (!c.frames.empty()) {
      EXPECT_EQ(frames_of_kind(c.kind), c.frames);
    }
    for (const Seen& s : seen()) {
      if (s.kind != c.kind) continue;
      EXPECT_EQ(s.direction, 270);
      EXPECT_NEAR(s.y, 150 + s.speed, 1e-9);  // created at y 150, moved once in its first frame
      EXPECT_TRUE(c.grid ? on_grid(std::round(s.x)) : on_lane(std::round(s.x))) << s.x;
      if (c.speed > 0) {
        EXPECT_EQ(s.speed, c.speed);
      }
    }
  }
}

TEST_F(StageController_, ARowNamingAnotherSpeedStartsItsMonstersAtThatSpeed) {
  hold_the_line();
  open_stage(34);  // R4: Mon6 at Mon7's speed; the end row's Mon6 at its own
  play_to(2401);
  std::multiset<std::pair<int, double>> got;
  for (const Seen& s : seen())
    if (s.kind == 6) got.insert({s.step, s.speed});
  EXPECT_EQ(got, (std::multiset<std::pair<int, double>>{
                     {900, 1.5}, {1400, 1.5}, {1900, 1.5}, {2400, 1.5}, {2400, 1}}));

  open_stage(44);  // R4: Mon8 at Mon5's speed; the end row's Mon8 at its own 0.8
  play_to(2401);
  for (const Seen& s : seen()) {
    if (s.kind == 8) {
      EXPECT_EQ(s.speed, s.step == 2400 ? 0.8 : 1.0) << s.step;
    }
  }
  EXPECT_EQ(frames_of_kind(8).size(), 6u);
}

TEST_F(StageController_, ThePoolPickIsDrawnEveryFrameAndPoolRowsTakeThePoolSpeed) {
  hold_the_line();
  open_stage(33);  // pool Mon5 / Mon7; its row 900/500 at Mon7's speed
  std::set<int> picks;
  for (int i = 0; i < 60; ++i) {
    play();
    picks.insert(controller()->mon);
  }
  EXPECT_EQ(picks, (std::set<int>{5, 7}));
  play_to(2401);
  std::vector<int> pool_frames;
  for (const Seen& s : seen())
    if (s.kind == 5 || s.kind == 7) {
      pool_frames.push_back(s.step);
      EXPECT_EQ(s.speed, 1.5);
      EXPECT_TRUE(on_lane(std::round(s.x)));
    }
  EXPECT_EQ(pool_frames, (std::vector<int>{900, 1400, 1900, 2400}));

  open_stage(35);  // from here the pool rows go at Mon5's speed
  play_to(2401);
  for (const Seen& s : seen()) {
    if (s.kind == 5 || s.kind == 7) {
      EXPECT_EQ(s.speed, 1);
    }
  }
}

TEST_F(StageController_, AnEmptyFieldIsWonOnlyAfterTheWindow) {
  open_stage(1);
  EXPECT_EQ(play_empty_to_outcome(), 1201);
  EXPECT_EQ(gs().clear, 1);
}

TEST_F(StageController_, TheWinWaitsForTheKindsOfItsClearTest) {
  // Stage 11 waits for every listed kind: the Mon7 of frame 1800 keeps it from being won.
  open_stage(11);
  while (frame_of_play() < 1830) {
    play();
    for (Entity* m : monsters(world))
      if (monster_kind_of(*m) != 7) m->destroy();
  }
  ASSERT_EQ(frames_of_kind(7), (std::vector<int>{1800}));
  EXPECT_EQ(gs().clear, 0);
  clear_field();
  play();
  EXPECT_EQ(gs().clear, 1);
  EXPECT_EQ(controller()->step_draw_delay, 14);

  // Stage 1 lists Mon2 and Mon1 only: a Mon3 on the field does not hold the win back.
  gs().clear = 0;
  open_stage(1);
  play_empty(1200);
  Entity* ranged = spawn_monster(world, 3, 300, 400);
  ASSERT_NE(ranged, nullptr);
  play();
  EXPECT_EQ(gs().clear, 1);
  EXPECT_TRUE(world.exists(ranged->handle()) || result_open());

  // From chapter 4 on every one of the 53 slots counts.
  gs().clear = 0;
  open_stage(31);
  play_empty(1800);
  Entity* late = spawn_monster(world, 53, 360, 300);
  ASSERT_NE(late, nullptr);
  late->speed = 0;
  play(20);
  EXPECT_EQ(gs().clear, 0);
  late->destroy();
  play();
  EXPECT_EQ(gs().clear, 1);
}

TEST_F(StageController_, AKilledMonsterHoldsTheWinUntilItIsRemoved) {
  open_stage(1);
  while (frame_of_play() < 1300) {
    play();
    std::vector<Entity*> field = monsters(world);
    for (std::size_t i = 0; i + 1 < field.size(); ++i) field[i]->destroy();  // keep the newest
  }
  std::vector<Entity*> field = monsters(world);
  ASSERT_EQ(field.size(), 1u);
  auto* last = static_cast<Monster*>(field[0]);
  last->speed = 0;
  last->monhp = 0;
  KillReward::pay(*last, std::nullopt);  // the killing hit
  play(14);
  EXPECT_EQ(gs().clear, 0);  // dying, it still counts
  play();
  EXPECT_EQ(gs().clear, 1);  // removed 15 frames after the kill
  EXPECT_EQ(frame_of_play(), 1315);
}

TEST_F(StageController_, ANexusAtZeroWhenTheFieldIsFoundEmptyLoses) {
  open_stage(1);
  play_empty(1200);
  gs().nexus = 0;
  play_empty(1);
  EXPECT_EQ(gs().clear, 2);
  EXPECT_EQ(gs().stg[1], 0);
}

TEST_F(StageController_, MonstersTakeTheLevelWrittenEarlierInTheSameUpdate) {
  struct Case {
    int stage, kind;
    double health;  // base health x (1 + the chapter's level)
  } cases[] = {{1, 2, 40},          {41, 2, 40 * 5.5},    {51, 15, 50 * 8},     {81, 15, 50 * 21},
               {91, 15, 50 * 28},   {101, 21, 80 * 33},   {151, 19, 85 * 64},   {201, 2, 40 * 136},
               {251, 15, 50 * 216}, {301, 19, 85 * 271},  {341, 19, 85 * 311}};
  for (const Case& c : cases) {
    gs().monlv = 0;
    open_stage(c.stage);
    play_to(90);  // the first spawn, R1 on frame 90
    std::vector<Entity*> field = monsters(world);
    ASSERT_EQ(field.size(), 1u) << c.stage;
    auto* m = static_cast<Monster*>(field[0]);
    EXPECT_EQ(monster_kind_of(*m), c.kind);
    EXPECT_DOUBLE_EQ(m->monhp, c.health) << c.stage;
    EXPECT_DOUBLE_EQ(m->monhpmax, c.health) << c.stage;
  }
}

TEST_F(StageController_, AFirstWinRunsFifteenOutcomeFramesAndPaysOnTheFirst) {
  open_stage(1);
  const double zek = gs().zek, gold = gs().gold;
  ASSERT_EQ(play_empty_to_outcome(), 1201);
  // First outcome frame: progress 1 and the reward, shown through one reward line.
  EXPECT_EQ(gs().stg[1], 1);
  EXPECT_EQ(gs().zek, zek + 1);
  EXPECT_EQ(gs().gold, gold + 100);
  EXPECT_EQ(gs().zek_draw, 1);
  EXPECT_EQ(gs().gold_draw, 100);
  EXPECT_EQ(gs().tot_zek, 1);
  EXPECT_EQ(gs().tot_gold, 100);
  EXPECT_EQ(count_of(Commission::info()), 1);
  EXPECT_FALSE(result_open());

  play_empty(13);  // frames 1202 to 1214
  EXPECT_EQ(frame_of_play(), 1214);
  EXPECT_FALSE(result_open());
  EXPECT_EQ(gs().stg[1], 14);
  EXPECT_EQ(count_of(Commission::info()), 1);  // paid once
  EXPECT_EQ(gs().zek, zek + 1);

  play();  // frame 1215, the fifteenth: the result opens and saves, then the last +1
  ASSERT_TRUE(result_open());
  EXPECT_EQ(frame_of_play(), 1215);
  EXPECT_EQ(gs().stg[1], 15);
  EXPECT_EQ(saved(SaveFile::Stage, stage_key(1)), 14);
  EXPECT_EQ(saved(SaveFile::Gold, "global.gold"), gold + 100);
  EXPECT_EQ(saved(SaveFile::Gold, "global.zek"), zek + 1);
  EXPECT_EQ(gs().clear, 1);
  EXPECT_TRUE(controller()->suspended());

  play(30);  // the result froze the controller
  EXPECT_EQ(frame_of_play(), 1215);
  EXPECT_EQ(gs().stg[1], 15);
}

TEST_F(StageController_, ALaterWinPaysNothingAndAddsFifteenMore) {
  gs().stg[2] = 15;
  open_stage(2);
  const double zek = gs().zek, gold = gs().gold;
  play_empty_to_outcome();
  while (!result_open()) play_empty(1);
  EXPECT_EQ(gs().stg[2], 30);
  EXPECT_EQ(gs().zek, zek);
  EXPECT_EQ(gs().gold, gold);
  EXPECT_EQ(count_of(Commission::info()), 0);
}

TEST_F(StageController_, ALossRunsFifteenFramesWhileTheRowsGoOnAndChangesNoProgress) {
  open_stage(4);
  const double zek = gs().zek, gold = gs().gold;
  play_to(529);
  gs().nexus = 0;  // as monsters reaching the line while the hero is down would
  play();
  EXPECT_EQ(gs().clear, 2);
  EXPECT_EQ(controller()->step_draw_delay, 14);
  play_to(543);
  EXPECT_FALSE(result_open());
  play();
  ASSERT_TRUE(result_open());
  EXPECT_EQ(frame_of_play(), 544);
  EXPECT_EQ(gs().clear, 2);
  EXPECT_EQ(frames_of_kind(2).back(), 540);  // spawning went on during the countdown
  EXPECT_EQ(gs().stg[4], 0);
  EXPECT_EQ(gs().zek, zek);
  EXPECT_EQ(gs().gold, gold);
  EXPECT_EQ(count_of(Commission::info()), 0);
}

TEST_F(StageController_, ALivesRefillDuringTheLossCountdownShortensTheLaterWin) {
  open_stage(1);
  play_to(99);
  gs().nexus = 0;
  play(5);  // five loss frames
  EXPECT_EQ(controller()->step_draw_delay, 10);
  gs().nexus = gs().nexus_max;  // the Barrier spell
  play(20);
  EXPECT_EQ(gs().clear, 2);  // the countdown stands, the outcome flag stays
  EXPECT_EQ(controller()->step_draw_delay, 10);
  EXPECT_FALSE(result_open());
  EXPECT_EQ(play_empty_to_win(), 1201);
  EXPECT_EQ(gs().stg[1], 1);
  EXPECT_EQ(gs().zek_draw, 1);  // still paid on the frame progress becomes 1
  while (!result_open()) play_empty(1);
  EXPECT_EQ(frame_of_play(), 1210);  // the ten frames that were left
  EXPECT_EQ(gs().stg[1], 10);
  EXPECT_EQ(saved(SaveFile::Stage, stage_key(1)), 9);
}

TEST_F(StageController_, APausedPlaySpawnsOnTheSameFrames) {
  hold_the_line();
  open_stage(3);
  play_to(500);
  world.suspend(*controller());
  play(90);
  EXPECT_EQ(frame_of_play(), 500);
  world.resume(*controller());
  play_to(1801);
  std::vector<int> expected;
  for (int f = 90; f <= 1800; f += 150) expected.push_back(f);
  EXPECT_EQ(frames_of_kind(2), expected);
}

TEST_F(StageController_, TheMonsterLevelIsTheChaptersOnEveryFrame) {
  struct Case {
    int stage;
    double level;
  } cases[] = {{1, 0},     {15, 0.5},  {25, 1.5},  {35, 2.5},  {45, 4.5},  {55, 7},    {65, 10},
               {75, 15},   {85, 20},   {95, 27},   {105, 32},  {115, 37},  {125, 42},  {135, 48},
               {145, 53},  {155, 63},  {165, 73},  {175, 88},  {185, 103}, {195, 118}, {205, 135},
               {215, 155}, {225, 170}, {235, 185}, {245, 200}, {255, 215}, {265, 225}, {275, 235},
               {285, 245}, {295, 255}, {305, 270}, {315, 280}, {325, 290}, {335, 300}, {345, 310},
               {351, 330}};
  for (const Case& c : cases) {
    open_stage(c.stage);
    play();
    EXPECT_EQ(gs().monlv, c.level) << c.stage;
    gs().monlv = 99;
    play();
    EXPECT_EQ(gs().monlv, c.level) << c.stage;
  }
}

TEST_F(StageController_, TheFinalStageRaisesItsLevelOnceAWinBeforeTheResultSaves) {
  gs().devil = 2;
  open_stage(351);
  play();
  EXPECT_EQ(gs().monlv, 370);
  const double gold = gs().gold;
  EXPECT_EQ(play_empty_to_outcome(), 4501);
  EXPECT_EQ(gs().gold, gold + 50000);
  EXPECT_EQ(gs().zek_draw, 5);
  play_empty(6);  // outcome frames 2 to 7: not yet
  EXPECT_EQ(gs().devil, 2);
  play_empty(1);  // the eighth, countdown 7
  EXPECT_EQ(gs().devil, 3);
  while (!result_open()) play_empty(1);
  EXPECT_EQ(gs().devil, 3);
  EXPECT_EQ(saved(SaveFile::Stage, "global.devil"), 3);
  EXPECT_EQ(saved(SaveFile::Stage, stage_key(351)), 14);
}

TEST_F(StageController_, TheFinalStageSendsItsOneBossAtTheCentreAndEveryMonsterAtItsOwnSpeed) {
  gs().devil = 3;  // three won runs: this one plays at 330 + 20 x 3
  open_stage(351);
  std::optional<double> boss_health;
  while (frame_of_play() <= 4500 && !result_open()) {
    play();
    for (Entity* m : monsters(world)) {
      if (monster_kind_of(*m) == 53 && !boss_health) boss_health = static_cast<Monster*>(m)->monhp;
      m->destroy();
    }
  }
  ASSERT_FALSE(result_open());
  EXPECT_EQ(gs().monlv, 390);
  EXPECT_EQ(seen().size(), 133u);
  EXPECT_EQ(frames_of_kind(53), (std::vector<int>{2700}));
  ASSERT_TRUE(boss_health);
  EXPECT_DOUBLE_EQ(*boss_health, 1000 * (1 + 390));
  for (const Seen& s : seen()) {
    SCOPED_TRACE("Mon" + std::to_string(s.kind) + " on frame " + std::to_string(s.step));
    EXPECT_EQ(s.direction, 270);
    EXPECT_NEAR(s.y, 150 + s.speed, 1e-9);
    // Each at its own kind's walking speed, Mon1 and Mon2 too, whose slots are swapped.
    EXPECT_EQ(s.speed, monster_speed(s.kind));
    if (s.kind == 53) {
      EXPECT_EQ(std::round(s.x), 360);
    } else {
      EXPECT_TRUE(on_grid(std::round(s.x))) << s.x;
    }
  }
}

TEST_F(StageController_, AFinalStageLevelPlayCannotReachIsReadAsOneItCan) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double devil, monlv;
  } cases[] = {{3, 390}, {2.5, 370}, {-4, 330}, {nan, 330}, {1e300, 330 + 20 * 1e6}};
  for (const Case& c : cases) {
    gs().devil = c.devil;
    open_stage(351);
    play();
    EXPECT_EQ(gs().monlv, c.monlv) << c.devil;
  }
}

TEST_F(StageController_, AStageNotOfItsChapterIsNotPlayedAndLeadsBackToTheSelectPage) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  gs().stg[15] = 0;
  for (double named : {15.0, 0.0, -3.0, 1e300, 12.5, nan}) {
    SCOPED_TRACE(named);
    gs().clear = 0;
    gs().kb_hp = 1;
    const double zek = gs().zek, gold = gs().gold;
    const auto progress = gs().stg;
    open_chapter_screen(1, named);
    ASSERT_NE(controller(), nullptr);
    EXPECT_FALSE(controller()->schedule().known());
    EXPECT_EQ(controller()->time_max, 0);
    BarProbe probe;
    controller()->on_draw(probe);
    EXPECT_FALSE(probe.cases.empty());  // the bar's case is drawn...
    EXPECT_TRUE(probe.parts.empty());   // ...and no fill, of no width computed from 0
    world.step(&probe);
    EXPECT_EQ(world.screen(), stage_select_screen_name(1)) << "on its first frame, as the menu button leaves";
    EXPECT_FALSE(result_open()) << "no result claims an outcome of a stage never played";
    EXPECT_EQ(gs().stage_name, 0);
    EXPECT_EQ(gs().clear, 0);
    EXPECT_EQ(gs().kb_hp, gs().kb_hpmax) << "the battle reset";
    EXPECT_FALSE(services.adverts().banner_shown());
    EXPECT_FALSE(audio().is_playing(snd::kBattleMusic));
    EXPECT_EQ(gs().stg, progress);
    EXPECT_EQ(gs().zek, zek);
    EXPECT_EQ(gs().gold, gold);
    EXPECT_EQ(gs().message, 0) << "nothing the player did is refused";
  }
}

TEST_F(StageController_, TheTimeBarShrinksOverTheWindowAndStaysEmpty) {
  BarProbe probe;
  open_stage(1);
  const double w = controller()->time_w, h = controller()->time_h;
  world.step(&probe);  // frame 1
  ASSERT_EQ(probe.parts.size(), 1u);
  EXPECT_EQ(probe.cases, (std::vector<int>{0}));
  EXPECT_EQ(probe.parts[0].frame, 1);
  EXPECT_DOUBLE_EQ(probe.parts[0].src.width(), w * 1199 / 1200);
  EXPECT_DOUBLE_EQ(probe.parts[0].src.height(), h);
  EXPECT_EQ(probe.parts[0].x, 287);
  EXPECT_EQ(probe.parts[0].y, 117);
  for (int f = 2; f <= 600; ++f) {
    probe.reset();
    world.step(&probe);
  }
  ASSERT_EQ(probe.parts.size(), 1u);
  EXPECT_DOUBLE_EQ(probe.parts[0].src.width(), w / 2);
  for (int f = 601; f <= 1205; ++f) {
    probe.reset();
    world.step(&probe);
    if (f >= 1200) {
      EXPECT_TRUE(probe.parts.empty()) << f;
    }
  }
  EXPECT_EQ(controller()->time_real, -1);
}

}  // namespace
}  // namespace vm::waves
