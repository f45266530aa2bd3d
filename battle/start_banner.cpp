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
  const std::string text = start_banner_text(gs.stage_name, gs.dragon_stage);
  TextStyle style;
  style.font = FontRole::Large;
  style.valign = VAlign::Middle;
  style.gradient_to = Color{0, 0, 0, 255};
  style.outline_color = {255, 236, 170, 230};
  // Text shades only from top to bottom, so the banner is set letter by letter, each
  // letter's top taking the colour of its place between the red left and the yellow right.
  const double width = draw.text_size(text, style).w;
  const double left = 360 - width / 2;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const double x0 = left + draw.text_size(text.substr(0, i), style).w;
    const double t = width > 0 ? (x0 - left) / width : 0;
    style.color = blend({255, 0, 0, 255}, {255, 255, 0, 255}, t);
    draw.text(x0, 250, text.substr(i, 1), style);
  }
}

}  // namespace vm
