/*
 * Builds, draws and runs the skin tab, from the tiles to the purchase itself. A tile turns the
 * state of its skin into a code with skin_code and hands it to the dialog, whose Yes passes it to
 * skin_answer. That function changes the worn skin, the ownership flag, the Zek and the stats in
 * GameState. The overlays read the same state on each update, so locks and worn marks follow a
 * purchase without being told.
 */
#include "shop/skins.h"

#include <cmath>

#include "game/sounds.h"
#include "shop/shop_text.h"
#include "shop/shop_voices.h"
#include "shop/skin_dialog.h"
#include "shop/skin_looks.h"
#include "state/game_access.h"

namespace vm {

using shop::SkinSet;

namespace {

shop::Wearer wearer(SkinSet set) {
  switch (set) {
    case SkinSet::Hero: return shop::Wearer::Hero;
    case SkinSet::Quessa: return shop::Wearer::Quessa;
    case SkinSet::Pelloc: return shop::Wearer::Pelloc;
  }
  return shop::Wearer::Hero;
}

// Reads the ownership field of skin k through a member pointer. An index outside the set, or a
// skin whose pointer is null, counts as 0, not owned.
double flag(const GameState& gs, SkinSet set, int k) {
  const shop::SkinSetDef& def = shop::skin_set(set);
  if (k < 0 || k >= def.count) return 0;
  shop::Field f = def.flags[static_cast<std::size_t>(k)];
  return f ? gs.*f : 0;
}

}  // namespace

bool skin_owned(const GameState& gs, SkinSet set, int k) {
  if (set == SkinSet::Hero && k == 0) return true;
  return flag(gs, set, k) == 1;
}

int skin_code(const GameState& gs, SkinSet set, int k) {
  // The flag of an ally's skin 0 stands for the ally, so this test comes first: without the ally,
  // no skin of the set can be worn or bought.
  if (set != SkinSet::Hero && flag(gs, set, 0) == 0) return static_cast<int>(shop::kNotOwned);
  if (k == 0) return 0;
  return skin_owned(gs, set, k) ? k : 100 + k;
}

// Codes below the set's count wear a skin and change nothing else. Codes from 101 buy: 104 means
// skin 4, paid for, marked as owned and worn at once. The price is checked before any change, so a
// refusal leaves the state as it was.
int skin_answer(World& w, SkinSet set, int code) {
  GameState& gs = game_state(w);
  const shop::SkinSetDef& def = shop::skin_set(set);
  if (code >= 0 && code < def.count) {
    gs.*def.worn = code;
    play_sound(w, shop::skin_voice(wearer(set), code, random(w)));
    return 0;
  }
  const int k = code - 100;
  if (k < 1 || k >= def.count) return 0;  // 10000: the ally is not bought
  const shop::SkinRow& row = def.rows[static_cast<std::size_t>(k)];
  if (gs.zek < row.price) {
    show_message(w, 5);
    play_sound(w, snd::kShopRefusal);
    return 5;
  }
  gs.*def.worn = k;
  gs.*def.flags[static_cast<std::size_t>(k)] = 1;
  gs.zek -= row.price;
  // The bonus is added once, at purchase, and stays whichever skin is worn later. An ally's second
  // stat is a time in frames, so the gain is subtracted: 15 makes it half a second shorter. The
  // hero's second stat is added.
  if (def.is_ally) {
    gs.*def.first_stat += row.first;
    gs.*def.second_stat -= row.second;
    if (set == SkinSet::Pelloc) gs.pelloc_ground += shop::kZekPellocGround;
  } else {
    gs.*def.first_stat += row.first;
    gs.*def.second_stat += row.second;
  }
  play_sound(w, shop::skin_voice(wearer(set), k, random(w)));
  return 0;
}

const char* skin_picture(SkinSet set) {
  switch (set) {
    case SkinSet::Hero: return "shop_kb_skins";
    case SkinSet::Quessa: return "shop_quessa_skins";
    case SkinSet::Pelloc: return "shop_pelloc_skins";
  }
  return "shop_kb_skins";
}

// ---- tiles ----

void SkinTile::on_create() { look(skin_picture(set()), 0); }

void SkinTile::act() {
  World& w = world();
  const int k = face;
  const int code = skin_code(game_state(w), set(), k);
  // The box comes first because its on_create resets all three codes; a code written earlier would
  // be lost.
  w.create<Ques>(360, 640);
  switch (set()) {
    case SkinSet::Hero:
      w.create<Yes>(300, 690);
      w.write(&Ques::kbn_skin_message, static_cast<double>(code));
      break;
    case SkinSet::Quessa:
      w.create<YesQuessa>(300, 690);
      w.write(&Ques::quessa_skin_message, static_cast<double>(code));
      break;
    case SkinSet::Pelloc:
      w.create<YesPelloc>(300, 690);
      w.write(&Ques::pelloc_skin_message, static_cast<double>(code));
      break;
  }
}

// ---- overlays ----

void SkinOverlay::on_create() { look(skin_picture(set()), 20); }

void SkinOverlay::on_update() {
  const GameState& gs = game_state(*this);
  const int k = skin();
  if (worn_mark()) {
    // Worn marks are tested on each update because they move between tiles, whereas a lock only
    // ever has to vanish.
    visible = gs.*shop::skin_set(set()).worn == k;
  } else if (skin_owned(gs, set(), k)) {
    visible = false;  // a flag never returns to 0
  }
}

// ---- the tab ----

namespace {

struct TilePlace {
  double x, y;
};

// The first five skins fill one row and the rest a second, 100 lower and shifted 30 to the right:
// the hero's skin 7 lands at (370, 435).
TilePlace tile_place(SkinSet set, int k) {
  const double row1 = set == SkinSet::Hero ? 335 : set == SkinSet::Quessa ? 565 : 795;
  if (k < 5) return {140 + 100.0 * k, row1};
  return {170 + 100.0 * (k - 5), row1 + 100};
}

template <class Tile, class Overlay>
void create_set(World& w, SkinSet set) {
  const shop::SkinSetDef& def = shop::skin_set(set);
  for (int k = 0; k < def.count; ++k) {
    TilePlace p = tile_place(set, k);
    w.create<Tile>(p.x, p.y)->set_face(k);
    // The face carries both role and skin: 23 is the lock and 43 the worn mark of skin 3, and face
    // % 20 gives 3 for both. This holds while a set has at most 20 skins.
    if (!(set == SkinSet::Hero && k == 0)) w.create<Overlay>(p.x, p.y)->set_face(20 + k);
    Overlay* worn = w.create<Overlay>(p.x, p.y);
    worn->set_face(40 + k);
    // Hidden until the first update finds out which skin is worn.
    worn->visible = false;
  }
}

}  // namespace

void create_skin_tab(World& w) {
  create_set<ZekKbSkin, SkinLock>(w, SkinSet::Hero);
  create_set<ZekQuessaSkin, SkinLockQuessa>(w, SkinSet::Quessa);
  create_set<ZekPellocSkin, SkinLockPelloc>(w, SkinSet::Pelloc);
}

const std::vector<const KindInfo*>& skin_tab_kinds() {
  static const std::vector<const KindInfo*> kinds = {&ZekKbSkin::info(), &ZekQuessaSkin::info(),
                                                     &ZekPellocSkin::info(), &SkinLock::info(),
                                                     &SkinLockQuessa::info(), &SkinLockPelloc::info()};
  return kinds;
}

void draw_skin_tab(Draw& d, const GameState& gs) {
  using namespace shop;
  row_panel(d, {82, 290, 635, 510});
  row_panel(d, {82, 520, 635, 740});
  row_panel(d, {82, 750, 635, 970});
  balances(d, gs);
  const TextStyle name = style(FontRole::Small, kWhite, HAlign::Center, VAlign::Top, 17);
  for (SkinSet set : {SkinSet::Hero, SkinSet::Quessa, SkinSet::Pelloc}) {
    std::span<const SkinLook> looks = skin_looks(set);
    for (int k = 0; k < skin_set(set).count; ++k) {
      TilePlace p = tile_place(set, k);
      // Names use tile_place as the tiles do, so they stay 40 below them if the layout changes.
      text(d, p.x, p.y + 40, looks[static_cast<std::size_t>(k)].name, name);
    }
  }
  text(d, 360, 990, "You can purchase skins with the Zek,#and you will be charged extra stats.",
       style(FontRole::Small, kYellow, HAlign::Center));
}

}  // namespace vm
