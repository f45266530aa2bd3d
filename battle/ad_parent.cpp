// The ranged class (see ad_parent.h): range test, shooting, reload, walking on while the
// hero is down.
#include "battle/ad_parent.h"

#include "battle/hpbody.h"
#include "battle/kobbin.h"
#include "battle/monster_bullet.h"
#include "battle/monster_factory.h"
#include "game/sounds.h"
#include "state/game_access.h"
#include "state/monster_table.h"

namespace vm {

bool AdParent::in_range() const {
  const Hpbody* line = world().nearest<Hpbody>(x, y);
  return line && World::outline_distance(*this, *line) <= mondis;
}

void AdParent::behave() {
  const bool alive = world().read(&Hpbody::kb_live, 1.0) > 0;
  if (alive && adatk == 1 && in_range()) shoot();
  if (!alive) {
    show(*monwalk, 0.1);
    set_vspeed(monsp);
  }
  if (monhp <= 0) show(*mondmag, 0.1);
}

void AdParent::shoot() {
  show(*monattk, 0);
  // Aimed at the hero where he stands now; with no hero on the field, straight down.
  const Kobbin* hero = world().first<Kobbin>();
  const double heading = hero ? point_direction(x, y, hero->x, hero->y) : 270;
  const int kind = static_cast<int>(img);
  if (is_dragon(kind)) play_sound(world(), snd::dragon_roar(kind));
  if (Entity* shot = create_monster_shot(world(), kind, x, y)) {
    shot->speed = monbulsp;
    shot->direction = heading;
    shot->angle = heading;
  }
  set_vspeed(0);
  adatk = 0;
  set_timer(kReloadPose, 10);
}

void AdParent::on_timer(int n) {
  switch (n) {
    case kReloadPose:
      show(*monidle, 0.1);
      set_timer(kReload, static_cast<int>(monatsp));
      break;
    case kReload:
      adatk = 1;
      break;
    default:
      Monster::on_timer(n);
  }
}

}  // namespace vm
