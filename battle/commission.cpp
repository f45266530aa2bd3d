// The reward line.
#include "battle/commission.h"

#include "battle/number_text.h"
#include "battle/result_pictures.h"
#include "platform/draw.h"
#include "platform/picture_book.h"
#include "state/game_access.h"

namespace vm {
namespace {

// The sign is put on without looking at the amount, so a zero gets its plus too.
std::string plus(double amount) {
  std::string s = "+";
  s += number_text(amount);
  return s;
}

}  // namespace

void Commission::on_draw(Draw& draw) {
  const GameState& gs = game_state(*this);
  const PictureDef& icons = PictureBook::game().get(kRewardIconsPicture);
  TextStyle style;
  style.font = FontRole::Headline;
  // The plate is drawn first because later draws land on top of it.
  draw.sprite(PictureBook::game().get(kRewardPlatePicture), 0, kRewardPlateX, kRewardPlateY);
  draw.sprite(icons, 0, 210, 840);
  // Both amounts share one style: the font stays, and the colour must be replaced before each text
  // call.
  style.color = {255, 255, 0, 255};
  draw.text(260, 830, plus(gs.gold_draw), style);
  draw.sprite(icons, 1, 410, 840);
  style.color = {255, 0, 0, 255};
  draw.text(460, 830, plus(gs.zek_draw), style);
}

}  // namespace vm
