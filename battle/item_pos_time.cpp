// The buff ticker.
#include "battle/item_pos_time.h"

#include <array>
#include <cmath>

#include "battle/display_pictures.h"
#include "battle/kobbin.h"
#include "battle/number_text.h"
#include "battle/spell_btn.h"
#include "battle/timed_buff.h"
#include "platform/draw.h"
#include "platform/picture_book.h"
#include "platform/world.h"
#include "state/game_access.h"

namespace vm {

namespace {

// The positions are fixed screen points, so an aura stays where its row puts it and does not
// follow a fighter.
struct Aura {
  int frame;
  double x, y, scale;
  bool with_hero;  // shown only while the hero is on the field
};

// Wrath and Sorcery ring the hero, Ruin rings Quessa, Iron Pelloc.
constexpr std::array<Aura, kElixirRows> kAuras{{
    {0, 360, 930, 1.0, true},
    {1, 360, 930, 1.15, true},
    {0, 65, 945, 1.2, false},
    {1, 660, 960, 1.2, false},
}};

// False both when no hero exists and when he exists but is hidden, so either case drops the two
// auras that ring him.
bool hero_visible(const World& w) {
  const Kobbin* hero = w.first<Kobbin>();
  return hero && hero->visible;
}

}  // namespace

void ItemPosTime::on_create() {
  angle = 0;
  static constexpr std::array<double, 3> kSpellX{515, 590, 665};
  for (int i = 0; i < 3; ++i) {
    SpellBtn* b = world().create<SpellBtn>(kSpellX[static_cast<std::size_t>(i)], 1080);
    // The faces must be consecutive from kHeal, in the same heal, revive, barrier order as the
    // counts that on_draw writes 15 px right of and 45 px above each button.
    b->set_face(SpellBtn::kHeal + i);
  }
}

void ItemPosTime::on_update() {
  angle -= 10;
  GameState& gs = game_state(*this);
  for (const TimedBuff& b : shop_buffs()) b.tick(gs);
}

void ItemPosTime::on_draw(Draw& draw) {
  const GameState& gs = game_state(*this);
  PictureBook& book = PictureBook::game();
  const PictureDef& elixirs = book.get(kElixirIconsPicture);
  const PictureDef& boosts = book.get(kBoostIconsPicture);
  const PictureDef& auras = book.get(kElixirAurasPicture);
  TextStyle seconds;
  seconds.font = FontRole::Small;
  seconds.halign = HAlign::Center;
  seconds.valign = VAlign::Middle;
  const bool hero = hero_visible(world());
  const auto rows = shop_buffs();
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const TimedBuff& b = rows[k];
    if (!b.running(gs)) continue;
    // A row's slot depends on its place in shop_buffs(), not on how many buffs run, so a stopped
    // buff leaves a gap. Row 5, the second boost, sits at y = 460 with bright frame 1 and dim
    // frame 4.
    const double y = 160 + 60.0 * static_cast<double>(k);
    const bool elixir = k < static_cast<std::size_t>(kElixirRows);
    const PictureDef& icons = elixir ? elixirs : boosts;
    const int bright = static_cast<int>(elixir ? k : k - kElixirRows);
    const int dim = bright + (elixir ? 4 : 3);
    draw.sprite(icons, dim, 5, y);
    const double left = kBuffIconSize * b.share_left(gs);
    // The bright icon is laid over the dim one from the top down to `left`, so at half the time
    // only the upper half is bright.
    if (left > 0) draw.sprite_part(icons, bright, {0, 0, kBuffIconSize, left}, 5, y);
    // Rounded down at 30 ticks a second: a time of 89 shows 2, and the last 29 ticks show 0.
    draw.text(29, y + 25, number_text(std::floor(gs.*b.time / 30)), seconds);
    if (elixir) {
      const Aura& a = kAuras[k];
      if (!a.with_hero || hero) draw.sprite(auras, a.frame, a.x, a.y, a.scale, a.scale, angle, kWhite, 0.5);
    }
  }
  TextStyle count;
  count.font = FontRole::Number;
  count.halign = HAlign::Center;
  count.valign = VAlign::Middle;
  draw.text(530, 1035, number_text(gs.heal), count);
  draw.text(605, 1035, number_text(gs.revive), count);
  draw.text(680, 1035, number_text(gs.barrier), count);
}

}  // namespace vm
