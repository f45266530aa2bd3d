// The spare hunt banner.
#include "waves/dragon/start_dragon.h"

#include "platform/draw.h"

namespace vm::waves {

void StartDragon::on_create() {
  x = 360;
  y = 300;
  set_timer(0, 45);
}

void StartDragon::on_timer(int) { destroy(); }

void StartDragon::on_draw(Draw& draw) {
  TextStyle style;
  style.font = FontRole::Large;
  style.halign = HAlign::Center;
  style.valign = VAlign::Middle;
  style.color = {0, 128, 255, 255};  // between the blue and the cyan of its top corners
  style.gradient_to = Color{0, 0, 0, 255};
  draw.text(360, 250, " 사 냥 시 작 ", style);
}

}  // namespace vm::waves
