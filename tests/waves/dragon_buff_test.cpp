// The dragon buffs: what each kill grants, the level rise and the pay by hero level, the
// battle-time countdown of DragonBuff on a battle screen and the marks it draws.
#include <gtest/gtest.h>

#include <set>

#include "game/screens.h"
#include "platform/picture_book.h"
#include "state/save_files.h"
#include "tests/waves/hunt_play.h"
#include "waves/dragon/dragon_buff.h"
#include "waves/dragon/dragon_hunt.h"
#include "waves/dragon/dragon_pictures.h"

namespace vm::waves {
namespace {

using namespace vm::waves::testing;

// Records the marks drawn.
class MarkProbe final : public NullDraw {
 public:
  struct Mark {
    int frame;
    bool part;
    Rect src;
    double x, y;
  };
  void sprite(const PictureDef& pic, int frame, double x, double y, double sx, double sy, double a, Color t,
              double al) override {
    if (pic.name == kDragonBuffMarksPicture) marks.push_back({frame, false, {}, x, y});
    NullDraw::sprite(pic, frame, x, y, sx, sy, a, t, al);
  }
  void sprite_part(const PictureDef& pic, int frame, const Rect& src, double x, double y, double sx, double sy,
                   Color t, double al) override {
    if (pic.name == kDragonBuffMarksPicture) marks.push_back({frame, true, src, x, y});
    NullDraw::sprite_part(pic, frame, src, x, y, sx, sy, t, al);
  }
  void text(double x, double y, std::string_view s, const TextStyle& st) override {
    if (x == 39 && y == 842) seconds.emplace_back(s);
    NullDraw::text(x, y, s, st);
  }
  std::vector<Mark> marks;
  std::vector<std::string> seconds;
};

TEST(DragonBuffRules, EachDragonsKillGrantsItsBuffsForTheirFullDuration) {
  struct Case {
    int dragon;
    std::array<double, 5> values;  // red, cloud, ocean, moun, elder
  } cases[] = {
      {0, {0.25, 0, 0, 0, 0}}, {1, {0, 0.25, 0, 0, 0}}, {2, {0, 0, 1, 0, 0}},
      {3, {0, 0, 0, 1, 0}},    {4, {0.25, 0.25, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    GameState gs;
    global1(gs);
    gs.dragon_kind = c.dragon;
    gs.dragon_count = c.dragon;
    grant_dragon_kill(gs);
    for (std::size_t i = 0; i < 5; ++i) {
      const DragonBuffField& b = dragon_buffs()[i];
      EXPECT_EQ(gs.*b.value, c.values[i]) << c.dragon << " buff " << i;
      EXPECT_EQ(gs.*b.time, c.values[i] > 0 ? 9000 : 0) << c.dragon << " buff " << i;
    }
    EXPECT_EQ(gs.dragon_count, (c.dragon + 1) % 5);
    EXPECT_EQ(gs.dragon_kill, 1);
    EXPECT_TRUE(dragon_buff_running(gs));
  }
}

TEST(DragonBuffRules, TheDragonLevelRisesMoreForAStrongerHero) {
  struct Case {
    double kb_lv;
    int rise;
  } cases[] = {{1, 1}, {5, 1}, {10, 1}, {11, 2}, {20, 2}, {21, 3}, {30, 3}, {31, 4}, {41, 5}, {50, 5}, {51, 6}, {90, 6}};
  for (const Case& c : cases) {
    EXPECT_EQ(dragon_level_rise(c.kb_lv), c.rise) << c.kb_lv;
    GameState gs;
    global1(gs);
    gs.kb_lv = c.kb_lv;
    gs.dragon_level = 4;
    grant_dragon_kill(gs);
    EXPECT_EQ(gs.dragon_level, 4 + c.rise) << c.kb_lv;
  }
}

TEST(DragonBuffRules, ThePayIsDrawnFromTheHeroLevelsBracket) {
  struct Case {
    double kb_lv;
    int gold_lo, gold_hi, zek_lo, zek_hi;
  } cases[] = {{1, 1000, 2000, 1, 3},    {9, 1000, 2000, 1, 3},     {10, 5000, 10000, 3, 5},
               {19, 5000, 10000, 3, 5},  {20, 10000, 20000, 3, 8},  {60, 10000, 20000, 3, 8}};
  for (const Case& c : cases) {
    Random random(7);
    std::set<int> golds, zeks;
    for (int i = 0; i < 4000; ++i) {
      HuntPay p = draw_hunt_pay(c.kb_lv, random);
      ASSERT_GE(p.gold, c.gold_lo);
      ASSERT_LE(p.gold, c.gold_hi);
      ASSERT_GE(p.zek, c.zek_lo);
      ASSERT_LE(p.zek, c.zek_hi);
      golds.insert(p.gold);
      zeks.insert(p.zek);
    }
    EXPECT_EQ(*zeks.begin(), c.zek_lo) << c.kb_lv;  // both ends come
    EXPECT_EQ(*zeks.rbegin(), c.zek_hi) << c.kb_lv;
    EXPECT_GT(golds.size(), 900u) << c.kb_lv;
  }
  GameState gs;
  global1(gs);
  apply_hunt_pay(gs, {1234, 2});
  EXPECT_EQ(gs.gold, 1500 + 1234);
  EXPECT_EQ(gs.zek, 5 + 2);
  EXPECT_EQ(gs.gold_draw, 1234);
  EXPECT_EQ(gs.zek_draw, 2);
  EXPECT_EQ(gs.tot_gold, 1234);
  EXPECT_EQ(gs.tot_zek, 2);
}

class DragonBuffTicker : public HuntFixture {};

TEST_F(DragonBuffTicker, CountsDownInBattleFramesAndClearsTheValueAfterTheLast) {
  open_stage(1);  // campaign stages tick the dragon buffs too
  ASSERT_NE(world.first<DragonBuff>(), nullptr);
  gs().dragon_moun = 1;
  gs().dragon_moun_time = 2;
  play();
  EXPECT_EQ(gs().dragon_moun_time, 1);
  play();
  EXPECT_EQ(gs().dragon_moun_time, 0);
  EXPECT_EQ(gs().dragon_moun, 1);  // still in force through the frame it reached 0
  play();
  EXPECT_EQ(gs().dragon_moun, 0);

  gs().dragon_ocean = 1;  // a value without a countdown goes on the first battle frame
  play();
  EXPECT_EQ(gs().dragon_ocean, 0);

  gs().dragon_red = 0.25;
  gs().dragon_red_time = 100;
  world.suspend(*world.first<DragonBuff>());  // the battle frozen (pause panel, result)
  play(30);
  EXPECT_EQ(gs().dragon_red_time, 100);
}

TEST_F(DragonBuffTicker, AfterAnElderKillAllFiveRunOutOnTheSameFrame) {
  gs().dragon_kind = 4;
  grant_dragon_kill(gs());
  for (int f = 0; f < 9000; ++f) tick_dragon_buffs(gs());
  for (const DragonBuffField& b : dragon_buffs()) {
    EXPECT_EQ(gs().*b.time, 0);
    EXPECT_GT(gs().*b.value, 0);
  }
  tick_dragon_buffs(gs());
  EXPECT_FALSE(dragon_buff_running(gs()));
}

TEST_F(DragonBuffTicker, AWonElderHuntsBuffsComeBackAfterARestartAndRunOnFromTheSave) {
  gs().dragon_count = 4;
  win_hunt();
  ASSERT_EQ(gs().clear, 1);
  ASSERT_EQ(gs().dragon_elder, 1);
  const double left = gs().dragon_elder_time;
  // Granted on the win's first frame, it ran through the 14 battle frames before the result.
  ASSERT_EQ(left, 9000 - 14);
  play();  // the result's second write

  // A new run of the game: the initial values, then the files.
  GameState& state = gs();
  global1(state);
  ASSERT_FALSE(dragon_buff_running(state));
  load0(state, SaveFiles(dir.path()));
  const double values[] = {0.25, 0.25, 1, 1, 1};
  for (std::size_t i = 0; i < 5; ++i) {
    const DragonBuffField& b = dragon_buffs()[i];
    EXPECT_EQ(state.*b.value, values[i]) << i;
    EXPECT_EQ(state.*b.time, left) << i;
    EXPECT_EQ(state.*b.time_max, 9000) << i;  // the full durations are not saved
  }
  EXPECT_EQ(state.dragon_count, 0);
  EXPECT_EQ(state.dragon_level, 2);

  // The countdown goes on from the saved value in the next battle, and the entry stays shut.
  open_stage(1);
  play(10);
  EXPECT_EQ(state.dragon_elder_time, left - 10);
  EXPECT_EQ(state.dragon_red_time, left - 10);
  open_select();
  tap(300, 300);
  EXPECT_EQ(world.screen(), kSelectDragonScreen);
  EXPECT_EQ(state.message, 19);
}

TEST_F(DragonBuffTicker, DrawsTheMarkOfEachRunningBuffCutToItsTimeLeft) {
  open_stage(1);
  MarkProbe none;
  world.step(&none);
  EXPECT_TRUE(none.marks.empty());

  gs().dragon_cloud = 0.25;
  gs().dragon_cloud_time = 4501;  // 4500 after this frame's tick: half the 9000
  MarkProbe half;
  world.step(&half);
  ASSERT_EQ(half.marks.size(), 2u);
  EXPECT_EQ(half.marks[0].frame, 3);  // the dim mark, whole
  EXPECT_FALSE(half.marks[0].part);
  EXPECT_EQ(half.marks[0].x, 5);
  EXPECT_EQ(half.marks[0].y, 800);
  EXPECT_EQ(half.marks[1].frame, 2);  // the bright one, cut from its top
  EXPECT_TRUE(half.marks[1].part);
  EXPECT_DOUBLE_EQ(half.marks[1].src.width(), 72);
  EXPECT_DOUBLE_EQ(half.marks[1].src.height(), 36);
  EXPECT_EQ(half.seconds, (std::vector<std::string>{"150"}));

  gs().dragon_kind = 4;
  grant_dragon_kill(gs());
  MarkProbe all;
  world.step(&all);
  std::vector<int> frames;
  for (const MarkProbe::Mark& m : all.marks) frames.push_back(m.frame);
  EXPECT_EQ(frames, (std::vector<int>{1, 0, 3, 2, 5, 4, 7, 6, 9, 8}));  // the Elder's last, on top
  EXPECT_EQ(all.seconds.size(), 5u);
  EXPECT_EQ(all.seconds.back(), "299");
}

}  // namespace
}  // namespace vm::waves
