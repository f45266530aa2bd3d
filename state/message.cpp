#include "state/message.h"

#include "platform/draw.h"
#include "platform/world.h"
#include "state/game_access.h"
#include "state/messages.h"

namespace vm {

void Message::on_create() { set_timer(0, MessagePopup::kLifeFrames); }

void Message::on_timer(int n) {
  if (n != 0) return;
  game_state(*this).message = 0;
  destroy();
}

void Message::on_draw(Draw& draw) {
  const Notice* notice = notice_for(game_state(*this).message);
  if (!notice) return;
  TextStyle style;
  style.font = FontRole::Small;
  style.size = 28;
  style.color = notice->color;
  style.halign = HAlign::Center;
  draw.text(kNoticeX, notice->y, notice->text, style);
}

}  // namespace vm
