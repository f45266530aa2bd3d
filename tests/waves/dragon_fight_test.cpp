// Each of the five dragons on the hunt screen, where the hero stands behind his body line:
// it comes in roaring at the dragon level's numbers, stops within its range of the line and
// fires its own shot at the hero, roaring, and each shot that lands takes its damage.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/hpbody.h"
#include "battle/monster_factory.h"
#include "game/sounds.h"
#include "tests/waves/hunt_play.h"

namespace vm::waves {
namespace {

using namespace vm::waves::testing;

class DragonFight : public HuntFixture {
 protected:
  int roars(int kind) const {
    const NullAudio& a = *const_cast<DragonFight*>(this)->services.null_audio();
    return a.plays(snd::dragon_roar(kind));
  }
  // The shots of monster kind `kind` on the field.
  int shots(int kind) const {
    for (const MonsterRegistration& r : monster_shot_registrations())
      if (r.kind == kind) return static_cast<int>(world.members(r.info()).size());
    return 0;
  }
  const Entity* first_shot_of(int kind) const {
    for (const MonsterRegistration& r : monster_shot_registrations())
      if (r.kind == kind) {
        std::vector<Entity*> m = world.members(r.info());
        return m.empty() ? nullptr : m.front();
      }
    return nullptr;
  }
};

TEST_F(DragonFight, EachDragonFiresItsOwnShotAtTheHeroAndRoars) {
  struct Case {
    int dragon;
    double health, damage;  // at dragon level 2
  } cases[] = {{0, 5000, 7}, {1, 6000, 8}, {2, 7000, 9}, {3, 8000, 10}, {4, 10000, 12}};
  for (const Case& c : cases) {
    const int kind = 1001 + c.dragon;
    SCOPED_TRACE(kind);
    global1(gs());
    gs().dragon_level = 2;
    gs().dragon_count = c.dragon;
    gs().kb_hp = gs().kb_hpmax = 10000;
    open_hunt();
    audio().clear_events();
    play();
    Monster* d = dragon();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->monhp, c.health);
    EXPECT_EQ(d->monhpmax, c.health);
    EXPECT_EQ(d->monat, c.damage);
    EXPECT_EQ(d->xscale, c.dragon == 4 ? 2 : 1.5);
    EXPECT_EQ(roars(kind), 1);  // its coming

    // It walks down at 2 until it first fires, then stands.
    int first_shot = 0;
    for (int f = 0; f < 800 && !first_shot; ++f) {
      play();
      if (shots(kind) > 0) first_shot = hunt_frame();
    }
    ASSERT_GT(first_shot, 0);
    EXPECT_EQ(d->speed, 0);
    EXPECT_LE(World::outline_distance(*d, *world.first<Hpbody>()), d->mondis);
    EXPECT_EQ(roars(kind), 2);  // and before its shot

    const double hp = gs().kb_hp;
    for (int f = 0; f < 120 && gs().kb_hp == hp; ++f) play();
    EXPECT_EQ(gs().kb_hp, hp - c.damage);  // the first shot landed
    // The next shot leaves 100 frames after the first (10 of pose, then the 90-frame pause),
    // not a frame sooner.
    while (hunt_frame() < first_shot + 99) play();
    EXPECT_EQ(roars(kind), 2);
    EXPECT_EQ(shots(kind), 0);
    play();
    EXPECT_EQ(roars(kind), 3);
    ASSERT_EQ(shots(kind), 1);
    const Entity* shot = first_shot_of(kind);
    ASSERT_NE(shot, nullptr);
    EXPECT_DOUBLE_EQ(shot->speed, 15);
    // From the dragon's place, one move of 15 on by the end of its first frame.
    EXPECT_NEAR(std::hypot(shot->x - d->x, shot->y - d->y), 15, 1e-9);
  }
}

}  // namespace
}  // namespace vm::waves
