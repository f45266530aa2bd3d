// The hunt's select panel.
#include "waves/dragon/dragon_load.h"

#include "battle/number_text.h"
#include "platform/draw.h"
#include "platform/world.h"
#include "state/game_access.h"
#include "waves/dragon/dragon_enter.h"
#include "waves/dragon/dragon_hunt.h"
#include "waves/dragon/dragon_pictures.h"

namespace vm::waves {
namespace {

// The panel's places are fixed; the sizes keep each line inside its room (the names end
// before the effects begin at x 180).
TextStyle style_of(FontRole font, Color c, HAlign h, int size) {
  // Fields not set here keep the defaults of TextStyle.
  TextStyle s;
  s.font = font;
  s.size = size;
  s.color = c;
  s.halign = h;
  return s;
}

// Indexed by dragon number beside dragon_name and dragon_colour, so the order must match the buff
// table in dragon_hunt.cpp. A missing entry would still compile and leave a null pointer for the
// draw loop.
constexpr const char* kBuffLines[kDragonCount] = {
    "Kobbin & Quessa Attack Damage +25%", "Kobbin & Pelloc Ability Power +25%", "Experience x2", "Gold x2",
    "All Dragon Buff"};

}  // namespace

void DragonLoad::on_create() {
  // StageDragon sets this flag to 1 when a hunt opens; coming back to this panel clears it.
  game_state(*this).dragon_stage = 0;
  world().create<DragonEnter>(40, 150);
}

void DragonLoad::on_draw(Draw& draw) {
  const GameState& gs = game_state(*this);
  // Filled first, since the texts are drawn over it. The button's picture is 276 px high at twice
  // its size, so from y 150 it ends at 426, just above the line at 430.
  draw.fill_rect({37, 147, 683, 498}, {1, 97, 115, 255});
  const Color invite = {250, 240, 100, 255};
  draw.text(360, 430, "Hunt the dragon and get gold, Zek, and dragon buff!",
            style_of(FontRole::Number, invite, HAlign::Center, 24));
  draw.text(360, 460, "Dragon Hunting Number : " + number_text(gs.dragon_kill),
            style_of(FontRole::Number, invite, HAlign::Center, 24));
  const Color gold = {174, 147, 83, 255};
  draw.text(360, 530, "When you hunt a dragon,#you get a buff effect!", style_of(FontRole::Headline, gold, HAlign::Center, 32));
  draw.text(360, 610, "(Duration 5 minutes)", style_of(FontRole::Number, gold, HAlign::Center, 22));
  for (int n = 0; n < kDragonCount; ++n) {
    // Rows are 30 px apart: dragon 0 at y 650, dragon 4 at 770.
    const double y = 650 + 30 * n;
    draw.text(40, y, dragon_name(n), style_of(FontRole::Number, dragon_colour(n), HAlign::Left, 20));
    draw.text(180, y, kBuffLines[n], style_of(FontRole::Number, {160, 155, 140, 255}, HAlign::Left, 20));
  }
}

}  // namespace vm::waves
