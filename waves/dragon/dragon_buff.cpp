// The dragon buffs' ticker and marks.
#include "waves/dragon/dragon_buff.h"

#include <cmath>

#include "battle/number_text.h"
#include "platform/draw.h"
#include "platform/picture_book.h"
#include "state/game_access.h"
#include "waves/dragon/dragon_hunt.h"
#include "waves/dragon/dragon_pictures.h"

namespace vm::waves {

// The times live in the game state, not in this entity, which keeps no copy of them.
void DragonBuff::on_update() { tick_dragon_buffs(game_state(*this)); }

void DragonBuff::on_draw(Draw& draw) {
  const GameState& gs = game_state(*this);
  const PictureDef& marks = PictureBook::game().get(kDragonBuffMarksPicture);
  constexpr double kX = 5, kY = 800, kMark = 72;
  TextStyle seconds;
  seconds.font = FontRole::Small;
  seconds.halign = HAlign::Center;
  seconds.valign = VAlign::Middle;
  for (const DragonBuffField& b : dragon_buffs()) {
    const double left = gs.*b.time;
    if (!(left > 0)) continue;
    draw.sprite(marks, b.dim_frame, kX, kY);
    const double full = gs.*b.time_max;
    // A maximum of 0 counts as a full share, which avoids dividing by it, and time above the
    // maximum is capped at 1. With 450 of 900 left the share is 0.5, so 36 of the 72 pixel rows
    // are drawn bright.
    const double share = full > 0 ? std::min(1.0, left / full) : 1.0;
    if (share > 0) draw.sprite_part(marks, b.bright_frame, {0, 0, kMark, kMark * share}, kX, kY);
    draw.text(39, 842, number_text(std::floor(left / 30)), seconds);
  }
}

}  // namespace vm::waves
