// The trap, its flash and its spores (see mushroom.h).
#include "battle/mushroom.h"

#include "battle/ground_shadow.h"
#include "state/game_access.h"

namespace vm {

namespace {
// Trap and planting flash share this look, so the flash covers its trap exactly. The skin number
// picks the frame and adds 5 % of size a step: skin 4 draws at 1.2.
void trap_look(Entity& e) {
  double skin = game_state(e).kbn_skin;
  e.show("mushroom", 0);
  e.frame = skin;
  e.xscale = e.yscale = 1 + 0.05 * skin;
}
}  // namespace

void Mushroom::on_create() { trap_look(*this); }

void Mushroom::on_destroy() {
  for (int i = 1; i <= kSpores; ++i) {
    MushroomAdd* spore = world().create<MushroomAdd>(x, y);
    spore->direction = 45.0 * i;
    // The picture is turned to match its flight: the third spore flies and points at 135 degrees.
    spore->angle = spore->direction;
    spore->speed = MushroomAdd::kSpeed;
  }
}

void Mushroom::on_draw(Draw& draw) {
  draw_ground_shadow(draw, *this, 10, 0.5);
  draw_self(draw);
}

void Mushroom1::on_create() { trap_look(*this); }

void Mushroom1::on_update() {
  // The 30 updates take 0.9 off the opacity before the flash is removed.
  alpha -= 0.03;
  step += 1;
  if (step >= kLife) destroy();
}

void Mushroom1::on_draw(Draw& draw) {
  draw_ground_shadow(draw, *this, 10, 0.2);
  draw_self(draw);
}

void MushroomAdd::on_create() {
  show("mushroom_add", 0);
  speed = kSpeed;
}

void MushroomAdd::on_update() {
  step += 1;
  if (step >= kLife) destroy();
}

}  // namespace vm
