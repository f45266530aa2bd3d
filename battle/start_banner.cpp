// The opening banner.
#include "battle/start_banner.h"

#include "battle/number_text.h"
#include "platform/draw.h"
#include "platform/world.h"
#include "state/game_access.h"

namespace vm {

std::string start_banner_text(double stage_name, double dragon_stage) {
  if (dragon_stage == 1) return "DRAGON HUNT";
  return "STAGE " + number_text(stage_name);
}

void Start::on_create() {
  x = 360;
  y = 300;
  set_timer(0, kLifeFrames);
}

void Start::on_timer(int) { destroy(); }

void Start::on_draw(Draw& draw) {
  const GameState& gs = game_state(*this);
  TextStyle style;
  style.font = FontRole::Large;
  style.halign = HAlign::Center;
  style.valign = VAlign::Middle;
  // Red to yellow across the top, to black at the bottom: the gradient runs top to bottom
  // only, so the top takes the colour between the two.
  style.color = {255, 128, 0, 255};
  style.gradient_to = Color{0, 0, 0, 255};
  style.outline_color = {255, 236, 170, 230};
  draw.text(360, 250, start_banner_text(gs.stage_name, gs.dragon_stage), style);
}

}  // namespace vm
