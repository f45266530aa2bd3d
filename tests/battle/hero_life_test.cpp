// The hero's life on the body line: falling at 0 health, the down state with its locks,
// the revive countdown and the Revive spell's countdown values, the hunt's defeat, the
// low-health overlay and the level-up mark.
#include <string>
#include <vector>

#include "battle/clear.h"
#include "battle/lveff.h"
#include "battle/mushroom.h"
#include "battle/warrior_parent.h"
#include "game/sounds.h"
#include "tests/battle/hero_battle_fixture.h"

namespace vm {
namespace {

class HeroLife : public test::HeroBattleFixture {
 protected:
  int plays_of(std::span<const std::string_view> lines) {
    int n = 0;
    for (std::string_view l : lines) n += audio().plays(l);
    return n;
  }
  bool hero_shown() { return the<Kobbin>().visible && the<Gun>().visible; }
};

TEST_F(HeroLife, HealthAtOrBelowZeroPutsTheHeroDownAndIsHeldAtZero) {
  for (double hp : {0.0, -35.0}) {
    SCOPED_TRACE(hp);
    open_battle([&] { gs().kb_hp = gs().kb_hpmax; });
    step_to(10);
    gs().kb_hp = hp;
    step();
    EXPECT_EQ(body().kb_live, 0);
    EXPECT_EQ(gs().kb_hp, 0);
    EXPECT_FALSE(hero_shown());
    EXPECT_EQ(world.count<Death>(), 1);
    EXPECT_EQ(plays_of(snd::kClassicDeath), 1);
    gs().kb_hp = -10;  // a hit while he is down
    step();
    EXPECT_EQ(gs().kb_hp, 0);
  }
  open_battle([&] { gs().kb_hp = gs().kb_hpmax; });
  gs().kb_hp = 0.01;
  step();
  EXPECT_EQ(body().kb_live, 1);
}

TEST_F(HeroLife, AFallWithMonstersAtTheLineCostsALifeForEach) {
  open_battle();
  gs().kb_hp = 1e6;
  gs().nexus = 3;
  spawn_above_line(2, 0.5, 300);
  spawn_above_line(2, 0.5, 420);
  step(3);
  ASSERT_EQ(world.count<WarriorParent>(), 2);  // standing at the line, striking
  gs().kb_hp = 0;
  step();  // the line marks him down in its update; the contacts of that frame remove them
  EXPECT_EQ(world.count<WarriorParent>(), 0);
  EXPECT_EQ(gs().nexus, 1);
  EXPECT_EQ(audio().plays(snd::kNexusHit), 1);
}

TEST_F(HeroLife, TheCampaignReviveComesInThe150thUpdateOfTheDownState) {
  open_battle();
  step_to(100);
  gs().kb_mana = 3;
  gs().kb_hp = 0;
  step();  // frame 101: the first update of the down state
  EXPECT_EQ(body().kb_live_step, 149);
  // Every frame of the down state holds the attack and ends trap mode.
  trap_button().delaysk = 1;
  button().delay = 1;
  step();
  EXPECT_EQ(button().delay, 0);
  EXPECT_EQ(trap_button().delaysk, 0);
  press(500, 400);
  step();
  EXPECT_EQ(world.count<KbBullet1>(), 0);  // taps fire nothing while he is down
  step_to(249);
  EXPECT_EQ(body().kb_live, 0);
  step();  // frame 250: the 150th update
  EXPECT_EQ(body().kb_live, 1);
  EXPECT_EQ(gs().kb_hp, gs().kb_hpmax);
  // Full, and the trap button's regeneration later in the frame may add its one gain.
  EXPECT_GE(gs().kb_mana, gs().kb_mana_tt);
  EXPECT_LE(gs().kb_mana, gs().kb_mana_tt * (1 + gs().kb_manain_tt / 30));
  EXPECT_EQ(body().kb_live_step, gs().kb_live_step);
  EXPECT_EQ(button().delay, 1);
  EXPECT_TRUE(hero_shown());
  EXPECT_EQ(world.count<Death>(), 0);
  EXPECT_EQ(world.count<Damage>(), 0);
  EXPECT_EQ(plays_of(snd::kClassicRevive), 1);
  // A second death speaks and shows its overlay again.
  gs().kb_hp = 0;
  step();
  EXPECT_EQ(world.count<Death>(), 1);
  EXPECT_EQ(plays_of(snd::kClassicDeath), 2);
}

TEST_F(HeroLife, TheDeathKeepsTheAttackModeFlagAsItWas) {
  open_battle();
  step_to(100);
  press(SkiconR::kX, SkiconR::kY);  // trap mode: attack mode off
  step();
  gs().kb_hp = 0;
  step();
  body().kb_live_step = 0;  // the Revive spell
  step();
  EXPECT_EQ(body().kb_live, 1);
  EXPECT_EQ(trap_button().delaysk, 0);
  EXPECT_EQ(button().delay2, 0);
  press(500, 400);
  step();
  EXPECT_EQ(world.count<KbBullet1>(), 0);  // until a press and a release on the button
}

TEST_F(HeroLife, TheCountdownValuesOfTheReviveSpell) {
  struct Case {
    const char* name;
    double hunt;
    double countdown;  // what the spell writes
    bool revived;
  } cases[] = {
      {"campaign: 0 revives in the same frame", 0, 0, true},
      {"hunt: -1 revives in the same frame", 1, -1, true},
      {"hunt: 0 is the defeat", 1, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gs().dragon_stage = c.hunt;
    gs().clear = 0;
    open_battle();
    step_to(100);
    gs().kb_hp = 0;
    step(3);
    const Handle line = body().handle();
    body().kb_live_step = c.countdown;
    step();
    // A defeat's result holds the battle, the line with it: reach it through its handle.
    EXPECT_EQ(world.count<Clear>(), c.revived ? 0 : 1);
    auto* held = static_cast<Hpbody*>(world.peek(line));
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->kb_live, c.revived ? 1 : 0);
    EXPECT_EQ(gs().clear, c.revived ? 0 : 2);
    EXPECT_EQ(gs().kb_hp, c.revived ? gs().kb_hpmax : 0);
  }
  gs().dragon_stage = 0;
}

TEST_F(HeroLife, InAHuntTheControlsWorkWhileHeIsDownAndTheCountdownEndsInDefeat) {
  gs().dragon_stage = 1;
  gs().clear = 0;
  open_battle();
  still(2, 360, 400);
  step_to(100);
  gs().kb_hp = 0;
  step();  // frame 101, the first down update
  press(BulletSys::kX, BulletSys::kY);
  step();
  EXPECT_EQ(audio().plays(snd::kAttack), 1);  // the button still fires
  step_to(249);
  EXPECT_EQ(gs().clear, 0);
  EXPECT_EQ(body().kb_live_step, 1);
  EXPECT_EQ(world.count<Clear>(), 0);
  const Handle line = body().handle();
  step();  // the 150th down update
  EXPECT_EQ(gs().clear, 2);
  EXPECT_EQ(world.count<Clear>(), 1);  // the line opens the defeat result itself
  auto* held = static_cast<Hpbody*>(world.peek(line));
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(world.get(line), nullptr);  // the result holds the battle, the line with it
  EXPECT_EQ(held->kb_live_step, 0);
  step(10);
  EXPECT_EQ(held->kb_live_step, 0);  // it never runs below 0 by itself
  EXPECT_EQ(held->kb_live, 0);
  world.resume_all();  // the quit dialog's No wakes the battle behind the result
  step(3);
  EXPECT_EQ(held->kb_live_step, 0);
  EXPECT_EQ(world.count<Clear>(), 1);  // and the result stays the only one
  gs().dragon_stage = 0;
}

TEST_F(HeroLife, TheLowHealthOverlayIsUpAtOrBelowThirtyPercent) {
  open_battle();
  gs().kb_hpmax = 100;
  gs().kb_hp = 30;
  step();
  EXPECT_EQ(world.count<Damage>(), 1);
  EXPECT_EQ(audio().plays(snd::kWarning), 1);
  EXPECT_EQ(body().damage, 0);
  gs().kb_hp = 20;
  step();
  EXPECT_EQ(world.count<Damage>(), 1);  // once
  gs().kb_hp = 30.5;  // a heal
  step();
  EXPECT_EQ(world.count<Damage>(), 0);
  EXPECT_EQ(body().damage, 2);
  // The fall raises it too, unless it is up already; the revive removes both.
  gs().kb_hp = 0;
  step();
  EXPECT_EQ(world.count<Damage>(), 1);
  EXPECT_EQ(world.count<Death>(), 1);
  EXPECT_EQ(audio().plays(snd::kWarning), 2);
  body().kb_live_step = 0;
  step();
  EXPECT_EQ(world.count<Damage>(), 0);
  EXPECT_EQ(world.count<Death>(), 0);
  gs().kb_hp = 10;
  step();
  EXPECT_EQ(world.count<Damage>(), 1);  // the latch has rearmed
}

TEST_F(HeroLife, TheStartDeathAndReviveLinesComeFromTheWornSkinsSet) {
  using snd::HeroVoice;
  struct Case {
    double skin;
    std::size_t start, death, revive;  // lines in the set
  } cases[] = {{0, 3, 2, 2}, {4, 3, 2, 2}, {7, 3, 2, 2}, {8, 5, 3, 3}, {9, 3, 2, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skin);
    gs().kbn_skin = c.skin;
    const int skin = static_cast<int>(c.skin);
    world.open_screen("TestField");
    audio().clear_events();
    world.open_screen(kBattle);  // the hero speaks on his creation
    ASSERT_EQ(snd::hero_voice(skin, HeroVoice::Start).size(), c.start);
    EXPECT_EQ(plays_of(snd::hero_voice(skin, HeroVoice::Start)), 1);
    // and no start line of another set
    EXPECT_EQ(plays_of(snd::kClassicStart) + plays_of(snd::kSkin4Start) + plays_of(snd::kSkin8Start), 1);
    gs().kb_hp = 0;
    step();
    ASSERT_EQ(snd::hero_voice(skin, HeroVoice::Death).size(), c.death);
    EXPECT_EQ(plays_of(snd::hero_voice(skin, HeroVoice::Death)), 1);
    body().kb_live_step = 0;  // the Revive spell
    step();
    ASSERT_EQ(snd::hero_voice(skin, HeroVoice::Revive).size(), c.revive);
    EXPECT_EQ(plays_of(snd::hero_voice(skin, HeroVoice::Revive)), 1);
  }
  gs().kbn_skin = 0;
}

// What one frame draws, in order: picture names and texts.
class OrderDraw final : public NullDraw {
 public:
  void sprite(const PictureDef& pic, int frame, double x, double y, double xs, double ys, double angle,
              Color tint, double alpha) override {
    drawn.push_back(pic.name);
    NullDraw::sprite(pic, frame, x, y, xs, ys, angle, tint, alpha);
  }
  void text(double x, double y, std::string_view utf8, const TextStyle& style) override {
    drawn.push_back("text:" + std::string(utf8));
    NullDraw::text(x, y, utf8, style);
  }
  long first(std::string_view name) const {
    for (std::size_t i = 0; i < drawn.size(); ++i)
      if (drawn[i] == name) return static_cast<long>(i);
    return -1;
  }
  std::vector<std::string> drawn;
};

TEST_F(HeroLife, WhileHeIsDownTheCountdownAndTheControlsShowOverBothOverlays) {
  open_battle();
  world.create<Mushroom>(300, 500);
  step_to(10);
  gs().kb_hp = 0;
  step(3);
  ASSERT_EQ(world.count<Death>(), 1);
  ASSERT_EQ(world.count<Damage>(), 1);
  OrderDraw canvas;
  world.step(&canvas);
  const std::string countdown = "text:" + std::to_string(static_cast<int>(body().kb_live_step / 30));
  const long death = canvas.first("death"), damage = canvas.first("damage");
  ASSERT_GE(death, 0);
  EXPECT_GT(damage, death);  // the red edge over the pale wash
  EXPECT_GT(canvas.first("bullet_sys"), damage);
  EXPECT_GT(canvas.first("skicon_r"), damage);
  EXPECT_GT(canvas.first(countdown), damage) << countdown;
  const long trap = canvas.first("mushroom");
  ASSERT_GE(trap, 0);
  EXPECT_LT(trap, death);  // the field stays under the wash
}

TEST_F(HeroLife, AKillThatLevelsUpRaisesTheMarkOverTheHero) {
  open_battle();
  gs().kb_lv = 1;
  gs().kb_exp = 95;
  gs().kb_expmax = 100;
  gs().kb_atk_tt = 1000;
  Monster& m = still(2, 200, 600);
  auto* shot = world.create<KbBullet1>(m.x, m.y);
  (void)shot;
  step();
  ASSERT_EQ(world.count<Lveff>(), 1);
  EXPECT_EQ(gs().kb_lv, 2);
  EXPECT_EQ(audio().plays(snd::kLevelUp), 1);
  Lveff& mark = the<Lveff>();
  EXPECT_EQ(mark.x, 358);
  EXPECT_EQ(mark.y, 930);
  double rise = 0;
  int updates = 0;
  while (world.count<Lveff>() == 1 && updates < 100) {
    rise = mark.rise;
    step();
    ++updates;
  }
  EXPECT_EQ(updates, 45);    // removed by its 45th update
  EXPECT_NEAR(rise, 77, 1e-9);  // the highest it was drawn
}

}  // namespace
}  // namespace vm
