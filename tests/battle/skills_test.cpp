// The crafted skills in battle: the buttons, the beam's lane picker and column, the storm,
// the slowing field and the portal with its Quorllings; what each use costs and that each
// use reaches the materials file at once.
#include <cmath>
#include <set>

#include "battle/beam.h"
#include "battle/beam1.h"
#include "battle/move.h"
#include "battle/quorl.h"
#include "battle/quorl_atk.h"
#include "battle/quorler.h"
#include "battle/storm.h"
#include "battle/warrior_parent.h"
#include "game/sounds.h"
#include "tests/battle/hero_battle_fixture.h"

namespace vm {
namespace {

// The cases drive the skill buttons through presses and steps, or create a skill's entity straight
// in the world when its timing is the point. Charges live in gs(); a callback handed to
// open_battle sets them for the battle it opens. saved_mate reads the materials file rather than
// gs(), so it shows what was written, not what is in memory.
class Skills : public test::HeroBattleFixture {
 protected:
  // A tap takes two frames, one for the press and one for the release. Cases that count frames
  // exactly press and step by hand instead.
  void press_at(double x, double y) {
    press(x, y);
    step();
    release(x, y);
    step();
  }
  void open_beam_picker() { press_at(MaterialBeam::kX, SkillButton::kY); }
  double saved_mate(std::string_view field) { return saved(SaveFile::Mate, field); }
};

// Each lane is 170 px wide with 10 px between lanes: lane 1 takes 190 to 360, and 185 and 365
// belong to none. Both ends count, as do y 150 and 900. Rows 131 to 149 and 901 to 919 are dead
// bands, so a tap slightly off a lane neither fires nor cancels; at 130 and above it, or 920 and
// below it, a tap cancels.
TEST_F(Skills, TheLanePickerRegions) {
  struct Case {
    double x, y;
    int lane;  // 0..3, -1 cancel, -2 nothing
  } cases[] = {
      {10, 150, 0},   {180, 900, 0},  {100, 500, 0},  {190, 150, 1},  {360, 900, 1},
      {370, 500, 2},  {540, 500, 2},  {550, 500, 3},  {720, 900, 3},  {185, 500, -2},
      {365, 500, -2}, {545, 500, -2}, {5, 500, -2},   {300, 131, -2}, {300, 149, -2},
      {300, 901, -2}, {300, 919, -2}, {300, 130, -1}, {0, 0, -1},     {300, 920, -1},
      {700, 1280, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(beam_lane_at(c.x, c.y), c.lane) << c.x << "," << c.y;
}

// What one frame draws of the lane picker: its prompt and its lane marks.
class PickerDraw final : public NullDraw {
 public:
  struct Text {
    double x, y;
    std::string s;
    TextStyle style;
  };
  struct Mark {
    double x, y, xscale, yscale, alpha;
    Color tint;
  };
  void text(double x, double y, std::string_view s, const TextStyle& style) override {
    texts.push_back({x, y, std::string(s), style});
  }
  // Other sprites of the same frame are dropped, so marks holds the lane marks alone, in paint
  // order.
  void sprite(const PictureDef& pic, int, double x, double y, double xs, double ys, double,
              Color tint, double alpha) override {
    if (pic.name == "beam_lane") marks.push_back({x, y, xs, ys, alpha, tint});
  }
  std::vector<Text> texts;
  std::vector<Mark> marks;
};

TEST_F(Skills, ThePickerShowsItsPromptInRedAndFourFaintLaneMarks) {
  open_battle();
  world.create<BeamTouch>(0, 0);
  PickerDraw canvas;
  world.step(&canvas);
  const PickerDraw::Text* prompt = nullptr;
  // The frame may hold other texts too, so the prompt is found by its words. The pointer stays
  // good because nothing is added to texts afterwards.
  for (const auto& t : canvas.texts)
    if (t.s == "Please specify the launch location") prompt = &t;
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->x, 360);
  EXPECT_EQ(prompt->y, 800);
  EXPECT_EQ(prompt->style.color, (Color{255, 0, 0, 255}));
  EXPECT_EQ(prompt->style.halign, HAlign::Center);
  ASSERT_EQ(canvas.marks.size(), 4u);
  // The left edges of the four lanes that beam_lane_at accepts: 10 plus 180 per lane.
  const double lefts[] = {10, 190, 370, 550};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const PickerDraw::Mark& m = canvas.marks[i];
    EXPECT_EQ(m.x, lefts[i]);
    EXPECT_EQ(m.y, 150);
    EXPECT_EQ(m.xscale, 17);
    EXPECT_EQ(m.yscale, 77);
    EXPECT_EQ(m.tint, kWhite);
    EXPECT_NEAR(m.alpha, 0.1, 1e-9);
  }
}

TEST_F(Skills, ABeamChargeIsSpentOnlyWhenALaneIsChosenAndEveryPressWritesTheFile) {
  open_battle([&] { gs().beam = 2; });
  step_to(40);  // taps on the field may fire
  open_beam_picker();
  ASSERT_EQ(world.count<BeamTouch>(), 1);
  EXPECT_EQ(the<MaterialBeam>().running, 1);
  gs().beam1 = 41;  // a material count, to see the file written
  press_at(185, 500);  // between two lanes: nothing
  EXPECT_EQ(world.count<BeamTouch>(), 1);
  // beam1 was changed in memory alone, so finding 41 in the file proves that this press wrote it,
  // although it chose no lane.
  EXPECT_EQ(saved_mate("beam1"), 41);
  EXPECT_EQ(gs().beam, 2);
  gs().beam1 = 42;
  press_at(300, 1000);  // cancel
  EXPECT_EQ(world.count<BeamTouch>(), 0);
  EXPECT_EQ(the<MaterialBeam>().running, 0);
  EXPECT_EQ(saved_mate("beam1"), 42);
  EXPECT_EQ(gs().beam, 2);
  open_beam_picker();
  press_at(600, 400);  // lane 4
  EXPECT_EQ(gs().beam, 1);
  EXPECT_EQ(saved_mate("beam"), 1);
  ASSERT_EQ(world.count<Beam>(), 1);
  // The launcher stands 72 px right of its lane's left edge: 550 + 72 = 622. The timing case below
  // uses 262, which is 190 + 72, for the second lane.
  EXPECT_EQ(the<Beam>().x, 622);
  EXPECT_EQ(the<Beam>().y, 900);
  EXPECT_EQ(audio().plays(snd::kBeam), 1);
  // The same press was a tap on the field too.
  EXPECT_EQ(audio().plays(snd::kAttack), 1);
}

TEST_F(Skills, TheBeamColumnStandsFromTheLaunchersTwentiethToItsFortyFifthUpdate) {
  open_battle();
  the<MaterialBeam>().running = 1;  // as the picker leaves it
  Beam& beam = *world.create<Beam>(262, 900);
  EXPECT_EQ(beam.xscale, 7);
  step(19);
  EXPECT_EQ(world.count<Beam1>(), 0);
  // The angle runs on without wrapping: 19 updates of -30 make -570.
  EXPECT_NEAR(beam.angle, -30 * 19, 1e-9);
  step();  // 20th update
  ASSERT_EQ(world.count<Beam1>(), 1);
  EXPECT_EQ(beam.xscale, 8);
  EXPECT_NEAR(beam.alpha, 0.7, 1e-9);
  EXPECT_EQ(the<Beam1>().xscale, 2);
  step();
  EXPECT_EQ(the<Beam1>().xscale, 5);
  EXPECT_EQ(the<Beam1>().yscale, 7);
  step(4);  // 25th
  EXPECT_EQ(world.count<BeamEff>(), 1);
  step(19);  // 44th
  EXPECT_EQ(world.count<Beam1>(), 1);
  EXPECT_EQ(the<MaterialBeam>().running, 1);
  step();  // 45th
  EXPECT_EQ(world.count<Beam>(), 0);
  EXPECT_EQ(world.count<Beam1>(), 0);
  EXPECT_EQ(the<MaterialBeam>().running, 0);
}

TEST_F(Skills, ABeamColumnDealsItsDamageOnceInAMonstersLife) {
  gs().monlv = 1;
  open_battle();
  Monster& m = still(8, 262, 500);  // 400 x 2 health at level 1
  // Fifty steps outlast a launcher's 45 updates, so the second round brings a new column. One hit
  // takes 400 of the monster's 800 health; a hit from the second column would take the rest.
  for (int i = 0; i < 2; ++i) {
    world.create<Beam>(262, 900);
    step(50);
  }
  EXPECT_DOUBLE_EQ(m.monhpmax - m.monhp, 200 * 2);
  gs().monlv = 0;
}

TEST_F(Skills, TheStormDropsThirtyBoltsOverOneHundredFiftyFrames) {
  open_battle([&] { gs().storm = 1; });
  step_to(10);
  gs().storm1 = 17;
  press(MaterialStorm::kX, SkillButton::kY);
  step();
  EXPECT_EQ(gs().storm, 0);
  EXPECT_EQ(saved_mate("storm"), 0);
  EXPECT_EQ(saved_mate("storm1"), 17);
  EXPECT_FALSE(the<MaterialStorm>().visible);  // its last charge: hidden at once
  release(MaterialStorm::kX, SkillButton::kY);
  std::set<double> columns;
  int bolts = 0;
  // A bolt lives for several frames and would be counted again in each. The generation is compared
  // as well as the index, so a new bolt in a reused slot still counts as new.
  std::set<Handle, bool (*)(const Handle&, const Handle&)> seen(
      [](const Handle& a, const Handle& b) { return a.index != b.index ? a.index < b.index : a.generation < b.generation; });
  for (int f = 0; f < 200; ++f) {
    step();
    world.each<Storm>([&](Storm& b) {
      if (!seen.insert(b.handle()).second) return;
      ++bolts;
      // Rounded because moving a bolt may leave a tiny error in x, which would split one column
      // into several.
      columns.insert(static_cast<double>(std::lround(b.x)));
      EXPECT_EQ(b.y, 150 + 50);  // created on the update, moved once
      EXPECT_GE(b.xscale, 4.0 - 1e-9);
      EXPECT_LE(b.xscale, 6.0 + 1e-9);
      EXPECT_GE(b.yscale, 3.0 - 1e-9);
      EXPECT_LE(b.yscale, 5.0 + 1e-9);
    });
  }
  EXPECT_EQ(bolts, 30);
  for (double x : columns) {
    EXPECT_EQ(std::lround(x) % 40, 0);
    EXPECT_GE(x, 80);
    EXPECT_LE(x, 640);
  }
  EXPECT_EQ(the<MaterialStorm>().running, 0);
}

// The button's counter reaches 150 with the last bolt, and the storm is over only on the
// update at which it passes 150: a press in between still finds the storm running.
TEST_F(Skills, TheStormIsOverOnlyOnceItsCounterHasPassed150) {
  struct Case {
    long long after;  // frames after the starting press
    double storms_left;
  } cases[] = {{150, 1}, {151, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.after);
    open_battle([&] { gs().storm = 2; });
    step_to(10);
    // The press is handled by the next step, so that frame is the storm's first update and its
    // counter reads 1 there.
    const long long start = battle_frame() + 1;
    press(MaterialStorm::kX, SkillButton::kY);
    step();
    release(MaterialStorm::kX, SkillButton::kY);
    step();
    ASSERT_EQ(gs().storm, 1);
    // Stops one frame short of the probe. For 150 that is start + 149, where the counter reads
    // 150; the probing press lands on the update that takes it to 151 and still finds the storm
    // running, so the charge stays. For 151 the storm is already over and the last charge goes.
    step_to(start + c.after - 1);
    EXPECT_EQ(the<MaterialStorm>().step, c.after == 150 ? 150 : 151);
    press(MaterialStorm::kX, SkillButton::kY);
    step();
    EXPECT_EQ(gs().storm, c.storms_left);
  }
}

TEST_F(Skills, AStormBoltGoesAtY850OrOnAMonster) {
  open_battle();
  Storm& bolt = *world.create<Storm>(200, 150);
  bolt.direction = 270;
  bolt.speed = 50;
  // Fourteen updates of 50 px take the bolt from 150 to exactly 850, where it still stands; the
  // fifteenth removes it.
  step(14);
  EXPECT_EQ(world.count<Storm>(), 1);
  EXPECT_EQ(bolt.y, 850);
  step();
  EXPECT_EQ(world.count<Storm>(), 0);
  Monster& m = still(5, 400, 300);
  world.create<Storm>(400, 300);
  step();
  EXPECT_EQ(world.count<Storm>(), 0);
  EXPECT_DOUBLE_EQ(m.monhpmax - m.monhp, 50);
}

TEST_F(Skills, TheFieldSlowsEveryMonsterForThreeHundredFrames) {
  // Two charges, so the second press fails because the field is up and not for want of one.
  open_battle([&] { gs().move = 2; gs().slow = 0; });
  step_to(10);
  Monster& m = spawn(7, 300, 300);
  press(MaterialMove::kX, SkillButton::kY);
  step();  // the press frame counts as the field's first update
  EXPECT_EQ(gs().slow, 1);
  EXPECT_EQ(gs().move, 1);
  EXPECT_EQ(saved_mate("move"), 1);
  ASSERT_EQ(world.count<Move>(), 1);
  EXPECT_EQ(the<Move>().x, 360);
  EXPECT_EQ(the<Move>().y, 500);
  EXPECT_TRUE(audio().is_playing(snd::kFieldLoop));
  release(0, 0);
  step();
  EXPECT_DOUBLE_EQ(m.vspeed(), 0.3);
  press(MaterialMove::kX, SkillButton::kY);  // while it is up: nothing
  step();
  EXPECT_EQ(gs().move, 1);
  EXPECT_EQ(world.count<Move>(), 1);
  release(0, 0);
  // The press frame was update 1 and the two single steps were 2 and 3, so 297 more reach 300. The
  // slowdown must still hold there and end on the next update.
  step(297);  // its 300th update
  EXPECT_EQ(gs().slow, 1);
  step();  // its 301st
  EXPECT_EQ(gs().slow, 0);
  EXPECT_EQ(world.count<Move>(), 0);
  step();
  EXPECT_FALSE(audio().is_playing(snd::kFieldLoop));
}

TEST_F(Skills, LeavingTheBattleStopsTheFieldsLoop) {
  open_battle([&] { gs().move = 1; gs().slow = 0; });
  press(MaterialMove::kX, SkillButton::kY);
  step();
  ASSERT_TRUE(audio().is_playing(snd::kFieldLoop));
  // The field has barely begun its 300 frames, so silence here comes from the screen ending and
  // not from the field running out.
  world.open_screen("TestField");  // the menu, a retry: the battle screen ends
  step();
  EXPECT_FALSE(audio().is_playing(snd::kFieldLoop));
}

TEST_F(Skills, ThePortalSendsThirteenQuorllingsAndClosesAfterTwelveHundredUpdates) {
  open_battle([&] { gs().quorl = 1; });
  step_to(10);
  press(MaterialQuorl::kX, SkillButton::kY);
  step();
  release(0, 0);
  EXPECT_EQ(gs().quorl, 0);
  EXPECT_EQ(saved_mate("quorl"), 0);
  ASSERT_EQ(world.count<Quorl>(), 1);
  EXPECT_EQ(the<MaterialQuorl>().running, 1);
  EXPECT_EQ(audio().plays(snd::kPortalOpen), 1);
  const long long opened = battle_frame();  // the portal's first update
  std::vector<long long> sent;
  std::set<Handle, bool (*)(const Handle&, const Handle&)> seen(
      [](const Handle& a, const Handle& b) { return a.index != b.index ? a.index < b.index : a.generation < b.generation; });
  while (world.count<Quorl>() == 1 && battle_frame() < opened + 1300) {
    step();
    world.each<Quorler>([&](Quorler& q) {
      if (!seen.insert(q.handle()).second) return;
      sent.push_back(battle_frame() - opened + 1);  // the portal's update that sent it
      EXPECT_EQ(static_cast<int>(q.x) % 40, 0);
      EXPECT_EQ(q.direction, 90);
      EXPECT_EQ(q.speed, 2);
    });
  }
  // One Quorlling leaves every 90 updates, the thirteenth at 1170. A fourteenth would be due at
  // 1260, after the portal has closed.
  std::vector<long long> expected;
  for (int k = 1; k <= 13; ++k) expected.push_back(90 * k);
  EXPECT_EQ(sent, expected);
  EXPECT_EQ(battle_frame() - opened + 1, 1201);  // closed on the update after its 1200th
  EXPECT_EQ(the<MaterialQuorl>().running, 0);
}

TEST_F(Skills, AQuorllingWearsOutAgainstMonstersAndBurstsWhereverItEnds) {
  // A Quorlling loses one health per frame for each monster it touches, and it ends at 0 or below:
  // 2.5 goes to 1.5, 0.5 and -0.5, so three frames. A test for exactly 0 would let that one live
  // on.
  struct Case {
    const char* name;
    double health;
    int monsters;
    int frames;  // until it is worn out
  } cases[] = {
      {"one monster", 6, 1, 6},
      {"two monsters: two a frame", 6, 2, 3},
      {"a health that steps past 0 still wears out", 2.5, 1, 3},
      {"no health left at all", 0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open_battle([&] { gs().quorl_time = c.health; });
    // Six pixels apart, the monsters all touch the Quorlling at once, and their huge health keeps
    // them alive to the last frame.
    for (int i = 0; i < c.monsters; ++i) still(5, 300 + 6 * i, 500).monhp = 1e9;
    Quorler& q = *world.create<Quorler>(300, 500);
    EXPECT_EQ(q.hp, c.health);
    EXPECT_EQ(q.hpmax, c.health);
    step(c.frames - 1);
    EXPECT_EQ(world.count<Quorler>(), 1);
    step();
    EXPECT_EQ(world.count<Quorler>(), 0);
    EXPECT_EQ(audio().plays(snd::kQuorllingDeath), 1);
    ASSERT_EQ(world.count<QuorlAtk>(), 1);
    EXPECT_NEAR(the<QuorlAtk>().x, 300 - 25, 1e-9);
    bool purple = false;
    for (const auto& e : world.effects().all())
      purple = purple || (e.kind == EffectKind::Explosion && e.color == Color{64, 0, 128, 255});
    EXPECT_TRUE(purple);
  }
  gs().quorl_time = 60;
}

TEST_F(Skills, AQuorllingThatMeetsNoMonsterBurstsOffTheTop) {
  open_battle();
  Quorler& q = *world.create<Quorler>(200, 950);
  q.direction = 90;
  q.speed = 2;
  // At 2 px a frame the climb from 950 to 0 takes 475 frames, well inside the limit of 1000.
  step_until([&] { return world.count<Quorler>() == 0; }, 1000);
  EXPECT_EQ(world.count<Quorler>(), 0);
  EXPECT_EQ(audio().plays(snd::kQuorllingDeath), 0);
  ASSERT_EQ(world.count<QuorlAtk>(), 1);
  EXPECT_LT(the<QuorlAtk>().y, 0);
}

// The burst rises 10 px a frame and goes after 15 frames, about 150 px above where its
// Quorlling ended; the spawn pulse turns 30 degrees counter-clockwise a frame for 20.
TEST_F(Skills, TheBurstAndTheSpawnPulseLastTheirFrames) {
  open_battle();
  QuorlAtk& burst = *world.create<QuorlAtk>(300, 600);
  QuorlEff& pulse = *world.create<QuorlEff>(Quorl::kX, Quorl::kY);
  EXPECT_EQ(burst.xscale, 5);
  step(14);
  ASSERT_EQ(world.count<QuorlAtk>(), 1);
  EXPECT_NEAR(burst.y, 600 - 10 * 14, 1e-9);
  EXPECT_EQ(burst.x, 300);
  EXPECT_NEAR(pulse.angle, 30 * 14, 1e-9);
  step();
  EXPECT_EQ(world.count<QuorlAtk>(), 0);
  step(4);
  EXPECT_EQ(world.count<QuorlEff>(), 1);
  step();
  EXPECT_EQ(world.count<QuorlEff>(), 0);
}

TEST_F(Skills, AHiddenButtonUsesNothingAndAButtonShrinksOnItsPress) {
  open_battle([&] { gs().quorl = 0; gs().storm = 3; });
  EXPECT_FALSE(the<MaterialQuorl>().visible);
  press(MaterialQuorl::kX, SkillButton::kY);
  step();
  EXPECT_EQ(world.count<Quorl>(), 0);
  EXPECT_EQ(audio().plays(snd::kSelect), 0);
  release(0, 0);
  step();
  press(MaterialStorm::kX, SkillButton::kY);
  step();
  EXPECT_NEAR(the<MaterialStorm>().xscale, 1 - 0.1 / 3, 1e-9);
  EXPECT_EQ(audio().plays(snd::kSelect), 1);
  release(0, 0);
  step();
  EXPECT_EQ(the<MaterialStorm>().xscale, 1);
  // While the storm runs a press uses nothing.
  press(MaterialStorm::kX, SkillButton::kY);
  step();
  // The first press took the storm from 3 charges to 2; a second use would show 1 here.
  EXPECT_EQ(gs().storm, 2);
}

}  // namespace
}  // namespace vm
