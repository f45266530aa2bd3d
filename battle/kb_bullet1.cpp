// The hero's shot and the two ways of firing it (see kb_bullet1.h).
#include "battle/kb_bullet1.h"

#include "battle/hero_voice.h"
#include "battle/kobbin.h"
#include "platform/geometry.h"
#include "state/game_access.h"

namespace vm {

namespace {
// The path and the two picture angles are separate: `direction` goes to the new shot alone, while
// the other two are written to every shot and gun in the world.
void launch(World& world, double x, double y, double direction, double picture_angle,
            double gun_angle) {
  KbBullet1* shot = world.create<KbBullet1>(x, y);
  shot->speed = KbBullet1::kSpeed;
  shot->direction = direction;
  world.each<KbBullet1>([picture_angle](KbBullet1& b) { b.angle = picture_angle; });
  world.each<Gun>([gun_angle](Gun& g) { g.angle = gun_angle; });
  set_hero_pose(world, true);
  play_sound(world, snd::kAttack);
}
}  // namespace

void KbBullet1::on_create() {
  double skin = game_state(*this).kbn_skin;
  show("kb_bullet1", 0);
  // The skin number picks both picture and size: skin 3 shows frame 3 at 1.8 times.
  frame = skin;
  xscale = yscale = 1.5 + 0.1 * skin;
}

void fire_aimed_shot(World& world, double direction) {
  launch(world, Kobbin::kX, Kobbin::kY - 30, direction, direction, direction);
}

void fire_tap_shot(World& world, double tx, double ty) {
  double from_hero = point_direction(Kobbin::kX, Kobbin::kY, tx, ty);
  // The gun stands 10 px above the hero, so it needs its own angle: a tap at (460, 920) is 0
  // degrees from the gun but about 5.7 from the hero.
  double from_gun = point_direction(Gun::kX, Gun::kY, tx, ty);
  launch(world, Kobbin::kX, Kobbin::kY, from_hero, from_hero, from_gun);
}

}  // namespace vm
