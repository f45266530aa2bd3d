// The spell buttons Heal, Revive and Barrier: what each does with a charge, when each refuses
// with the skill-refusal sound and when each stays silent, and that a spent charge reaches
// the main file only with its next write.
#include "battle/spell_btn.h"

#include <functional>

#include "battle/clear.h"
#include "battle/hpbody.h"
#include "battle/kobbin.h"
#include "tests/battle/battle_ui_fixture.h"

namespace vm {
namespace {

// Casts by tapping a button's place, then compares gs() and the sounds played. The state outlives
// a single battle, so the case table resets what it depends on before each one.
class SpellBtnTest : public test::BattleUiFixture {
 public:
  // Reached from the case table's set-ups and checks.
  using test::BattleUiFixture::body;
  // The face numbers of Heal, Revive and Barrier must follow one another in this order, for the
  // offset from kHeal picks the x.
  void cast(int face) {
    const double x[] = {515, 590, 665};
    tap(x[face - SpellBtn::kHeal], 1080);
  }
  // Setting health to 0 is not enough by itself; the step lets the hero's body see it and drop
  // kb_live to 0. The ASSERT ends this helper and not the calling case.
  void hero_down() {
    gs().kb_hp = 0;
    step();
    ASSERT_EQ(body().kb_live, 0);
  }
};

struct SpellCase {
  const char* name;
  // Passed to open_quiet: 0 opens a chapter stage, 1 a hunt.
  double dragon_stage;
  // Runs once the battle is open and before the cast; check runs after the tap is done.
  std::function<void(SpellBtnTest&, GameState&)> setup;
  int face;
  std::string_view sound;  // empty: silent
  std::function<void(SpellBtnTest&, const GameState&)> check;
};

TEST_F(SpellBtnTest, EachSpellActsRefusesOrStaysSilentByItsRule) {
  const SpellCase cases[] = {
      {"heal at 80 of 100", 0, [](SpellBtnTest&, GameState& g) { g.kb_hp = 80; }, SpellBtn::kHeal, snd::kHeal,
       [](SpellBtnTest&, const GameState& g) {
         // Heal gives half the maximum and stops at the maximum: 80 + 50 would be 130, so 100.
         // From 20 the same 50 gives 70.
         EXPECT_EQ(g.kb_hp, 100);
         EXPECT_EQ(g.heal, 2);
       }},
      {"heal at 20: half the maximum", 0, [](SpellBtnTest&, GameState& g) { g.kb_hp = 20; }, SpellBtn::kHeal,
       snd::kHeal, [](SpellBtnTest&, const GameState& g) { EXPECT_EQ(g.kb_hp, 70); }},
      {"heal at full health refuses", 0, [](SpellBtnTest&, GameState&) {}, SpellBtn::kHeal, snd::kSkillRefusal,
       [](SpellBtnTest&, const GameState& g) { EXPECT_EQ(g.heal, 3); }},
      {"heal without a charge refuses", 0, [](SpellBtnTest&, GameState& g) { g.kb_hp = 50; g.heal = 0; },
       SpellBtn::kHeal, snd::kSkillRefusal, [](SpellBtnTest&, const GameState& g) { EXPECT_EQ(g.kb_hp, 50); }},
      {"heal while the hero is down: nothing, silently", 0, [](SpellBtnTest& t, GameState&) { t.hero_down(); },
       SpellBtn::kHeal, {}, [](SpellBtnTest&, const GameState& g) { EXPECT_EQ(g.heal, 3); }},
      {"revive in a stage: he stands in the same frame", 0, [](SpellBtnTest& t, GameState&) { t.hero_down(); },
       SpellBtn::kRevive, snd::kRevive,
       [](SpellBtnTest& t, const GameState& g) {
         EXPECT_EQ(g.revive, 2);
         EXPECT_EQ(t.body().kb_live, 1);
         EXPECT_EQ(g.kb_hp, g.kb_hpmax);
         EXPECT_EQ(g.kb_mana, g.kb_mana_tt);
       }},
      {"revive in a hunt: through the countdown -1", 1, [](SpellBtnTest& t, GameState&) { t.hero_down(); },
       SpellBtn::kRevive, snd::kRevive,
       [](SpellBtnTest& t, const GameState& g) {
         EXPECT_EQ(g.revive, 2);
         EXPECT_EQ(t.body().kb_live, 1);
         EXPECT_EQ(g.clear, 0) << "not the hunt's defeat";
       }},
      {"revive with no lives left: nothing, silently", 0,
       [](SpellBtnTest& t, GameState& g) {
         t.hero_down();
         g.nexus = 0;
       },
       SpellBtn::kRevive, {}, [](SpellBtnTest& t, const GameState& g) {
         EXPECT_EQ(g.revive, 3);
         EXPECT_EQ(t.body().kb_live, 0);
       }},
      {"revive while he stands refuses", 0, [](SpellBtnTest&, GameState&) {}, SpellBtn::kRevive,
       snd::kSkillRefusal, [](SpellBtnTest&, const GameState& g) { EXPECT_EQ(g.revive, 3); }},
      {"barrier at 2 of 3 lives", 0, [](SpellBtnTest&, GameState& g) { g.nexus = 2; }, SpellBtn::kBarrier,
       snd::kBarrier, [](SpellBtnTest&, const GameState& g) {
         EXPECT_EQ(g.nexus, 3);
         EXPECT_EQ(g.barrier, 2);
       }},
      {"barrier with full lives refuses", 0, [](SpellBtnTest&, GameState&) {}, SpellBtn::kBarrier,
       snd::kSkillRefusal, [](SpellBtnTest&, const GameState& g) { EXPECT_EQ(g.barrier, 3); }},
      {"barrier in a hunt: nothing, silently", 1, [](SpellBtnTest&, GameState& g) { g.nexus = 1; },
       SpellBtn::kBarrier, {}, [](SpellBtnTest&, const GameState& g) {
         EXPECT_EQ(g.nexus, 1);
         EXPECT_EQ(g.barrier, 3);
       }},
  };
  for (const SpellCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The state carries over from case to case, so charges, health and the outcome flag are put
    // back before the next battle opens.
    gs().heal = gs().revive = gs().barrier = 3;
    gs().kb_hpmax = 100;
    gs().kb_hp = 100;
    gs().clear = 0;
    open_quiet(3, c.dragon_stage);
    c.setup(*this, gs());
    // Sounds from the opening or the hero's fall must not count towards the spell's.
    audio().clear_events();
    cast(c.face);
    // All four sounds are counted, so a case fails when a second one plays beside the right one,
    // and a silent case expects none.
    for (std::string_view s : {snd::kHeal, snd::kRevive, snd::kBarrier, snd::kSkillRefusal})
      EXPECT_EQ(audio().plays(s), s == c.sound ? 1 : 0) << s;
    c.check(*this, gs());
  }
}

TEST_F(SpellBtnTest, ABarrierDuringTheLossCountdownRefillsTheLivesAndStopsIt) {
  gs().stage_name = 3;
  world.open_screen(stage_screen_name(1));
  step();
  gs().nexus = 0;  // the loss countdown starts
  // Three frames in, the flag already reads 2 for a loss, but the result is not yet open.
  step(3);
  ASSERT_EQ(gs().clear, 2);
  cast(SpellBtn::kBarrier);
  EXPECT_EQ(gs().nexus, 3);
  step(30);
  // members also lists suspended entities, so a result that exists but is frozen would be found
  // too.
  EXPECT_TRUE(world.members(Clear::info()).empty()) << "the countdown stopped short of the result";
}

TEST_F(SpellBtnTest, APressAwayFromTheButtonOrAReleaseAwayDoesNothing) {
  open_quiet();
  // Half health and charges in hand: a heal would go through, so unchanged numbers show that the
  // tap itself did not count.
  gs().kb_hp = 50;
  press(515, 1080);
  step();
  release(300, 600);
  step();
  EXPECT_EQ(gs().heal, 3);
  EXPECT_EQ(gs().kb_hp, 50);
  press(300, 600);
  step();
  release(515, 1080);
  step();
  EXPECT_EQ(gs().heal, 3) << "a release over it that was not armed by a press on it";
}

TEST_F(SpellBtnTest, ASpentChargeReachesTheMainFileWithItsNextWrite) {
  open_quiet();
  gs().kb_hp = 50;
  // Writes a first file with three charges, so the later reads have a known value to compare with.
  save0(world);
  cast(SpellBtn::kHeal);
  EXPECT_EQ(gs().heal, 2);
  EXPECT_EQ(saved(SaveFile::Main, "global.heal"), 3) << "the spell changes the state in memory only";
  open_pause();
  EXPECT_EQ(saved(SaveFile::Main, "global.heal"), 2) << "the pause panel writes it";
}

}  // namespace
}  // namespace vm
