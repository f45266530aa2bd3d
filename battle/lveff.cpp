// The level-up mark (see lveff.h).
#include "battle/lveff.h"

#include "battle/hero_voice.h"
#include "battle/kobbin.h"
#include "platform/draw.h"
#include "state/game_access.h"

namespace vm {

void Lveff::on_create() {
  x = kX;
  y = Kobbin::kY;
  show("lveff", 0);
  anim_speed = 0;
  play_sound(world(), snd::kLevelUp);
}

void Lveff::on_update() {
  counter -= 1;
  // The counter has already dropped, so the first step is 44/30 + 1, about 2.47 px, and the steps
  // shrink to just over 1 px.
  rise += counter / 30 + 1;
  if (counter <= 0) destroy();
}

void Lveff::on_draw(Draw& draw) {
  if (picture) draw.sprite(*picture, 0, x, kBaseY - rise, xscale, yscale, angle, tint, alpha);
}

}  // namespace vm
