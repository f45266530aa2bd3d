// A battlefield for monster tests: the running game of GameFixture plus the hero-side kinds
// the monsters meet, given stand-in pictures (the hero side draws the real ones) so that they
// take part in contacts, and helpers that spawn monsters the way a stage controller does and
// put damage sources on them.
#pragma once

#include <string>

#include "battle/bullet_sys.h"
#include "battle/chmp1_quessa.h"
#include "battle/hpbody.h"
#include "battle/kobbin.h"
#include "battle/monster.h"
#include "battle/monster_factory.h"
#include "battle/mushroom.h"
#include "battle/tower.h"
#include "platform/picture_book.h"
#include "tests/support/game_fixture.h"

namespace vm::test {

// A plain square picture with its origin in the middle, for stand-ins.
inline const PictureDef& stand_in(double w, double h) {
  static std::vector<std::unique_ptr<PictureDef>> made;
  for (const auto& p : made)
    if (p->width == w && p->height == h) return *p;
  auto p = std::make_unique<PictureDef>();
  p->name = "stand-in " + std::to_string(w) + "x" + std::to_string(h);
  p->width = static_cast<int>(w);
  p->height = static_cast<int>(h);
  p->origin_x = w / 2;
  p->origin_y = h / 2;
  p->box = {0, 0, w, h};
  made.push_back(std::move(p));
  return *made.back();
}

class BattlefieldFixture : public GameFixture {
 protected:
  BattlefieldFixture() {
    gs().nexus = gs().nexus_max = 3;
    world.add_screen({"TestField"});
    world.open_screen("TestField");
  }

  // Ends every entity (without their removal handlers, as a screen change does) for the
  // next case of a table.
  void fresh_field() {
    world.restart_screen();
    m_line = nullptr;
    m_hero = nullptr;
    m_bullet_sys = nullptr;
    audio().stop_all();
    audio().clear_events();
  }

  Hpbody& line() {
    if (!m_line) m_line = world.create<Hpbody>(0, 0);
    return *m_line;
  }
  Kobbin& hero() {
    if (!m_hero) {
      m_hero = world.create<Kobbin>(Kobbin::kX, Kobbin::kY);
      m_hero->picture = &stand_in(60, 100);
    }
    return *m_hero;
  }
  BulletSys& bullet_sys() {
    if (!m_bullet_sys) m_bullet_sys = world.create<BulletSys>(290, 1020);
    return *m_bullet_sys;
  }
  // The usual battle: the body line, the hero and the attack button.
  void battle() {
    line();
    hero();
    bullet_sys();
  }

  // A monster as a stage controller spawns it: created, then heading down at `speed`
  // (the kind's own speed when negative).
  Monster& spawn(int kind, double x, double y, double speed = -1) {
    auto* m = static_cast<Monster*>(create_monster(world, kind, x, y));
    EXPECT_NE(m, nullptr) << kind;
    m->direction = 270;
    m->speed = speed < 0 ? m->monsp : speed;
    return *m;
  }
  // A monster whose outline bottom stands `gap` pixels above the body line.
  Monster& spawn_above_line(int kind, double gap, double x = 360, double speed = -1) {
    Monster& m = spawn(kind, x, 400, speed);
    m.y += (Hpbody::kTop - gap) - m.outline().y2;
    return m;
  }
  // A damage source of kind K standing on the monster.
  template <class K>
  K& source_on(const Entity& m, double w = 20, double h = 20) {
    K* s = world.create<K>(m.x, m.y);
    // Over what its creation set: some sources place, scale or animate themselves (the
    // blast stands over the field's middle and ends with its animation).
    s->x = m.x;
    s->y = m.y;
    s->xscale = s->yscale = 1;
    s->picture = &stand_in(w, h);
    s->anim_speed = 0;
    return *s;
  }
  // Removes the spores a trap's removal releases, for cases about the trap hit alone.
  void clear_spores() {
    world.each<MushroomAdd>([](MushroomAdd& s) { s.destroy(); });
  }
  // Steps until `pred` holds, at most `limit` frames; answers the frames stepped.
  template <class Pred>
  int step_until(Pred pred, int limit = 2000) {
    int n = 0;
    while (!pred() && n < limit) {
      step();
      ++n;
    }
    return n;
  }
  long long frame() const { return static_cast<long long>(world.frame()); }

  Hpbody* m_line = nullptr;
  Kobbin* m_hero = nullptr;
  BulletSys* m_bullet_sys = nullptr;
};

}  // namespace vm::test
