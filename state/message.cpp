#include "state/message.h"

#include "platform/draw.h"
#include "platform/world.h"
#include "state/game_access.h"
#include "state/messages.h"

namespace vm {
namespace {
constexpr double kStripPad = 12;
constexpr Color kStripColour{12, 14, 18, 255};
constexpr double kStripAlpha = 0.82;
constexpr double kMaxTextWidth = 720 - 2 * (kStripPad + 8);
}  // namespace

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
  // Notices land on whatever the screen shows at their height, a battle's tutorial line or
  // a frozen panel among them; a dark strip of the text's own size keeps them legible.
  Size size = draw.text_size(notice->text, style);
  // The longest notices nearly span the canvas: they shrink so text and strip stay on it.
  if (size.w > kMaxTextWidth) {
    style.scale = kMaxTextWidth / size.w;
    size = draw.text_size(notice->text, style);
  }
  const Rect strip{kNoticeX - size.w / 2 - kStripPad, notice->y - kStripPad / 2,
                   kNoticeX + size.w / 2 + kStripPad, notice->y + size.h + kStripPad / 2};
  draw.round_rect(strip, kStripPad, kStripColour, kStripAlpha);
  draw.text(kNoticeX, notice->y, notice->text, style);
}

}  // namespace vm
