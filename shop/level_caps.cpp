/*
 * Raises level caps for Zek through a confirm dialog. Fire turns its face into a dialog code,
 * creates QuesFire and FireYes and stores the code in QuesFire::message; FireYes reads it back on
 * each draw and on release, where codes 0 to 7 can go to lvmaxup. Code 100 means there is nothing
 * to raise and only shows a text. FireYes and FireNo both uncover the page that QuesFire covered.
 */
#include "shop/level_caps.h"

#include <array>

#include "game/sounds.h"
#include "platform/picture_book.h"
#include "shop/shop_cover.h"
#include "shop/shop_tables.h"
#include "shop/shop_text.h"
#include "shop/shop_voices.h"
#include "shop/zek_dialog.h"
#include "state/game_access.h"

namespace vm {

namespace {

using GS = GameState;

constexpr std::array<shop::Field, 5> kAtkCaps = {&GS::item_atkmaxa, &GS::item_atkmaxb, &GS::item_atkmaxc,
                                                 &GS::item_atkmaxd, &GS::item_atkmaxe};
constexpr std::array<shop::Field, 5> kSplCaps = {&GS::item_splmaxa, &GS::item_splmaxb, &GS::item_splmaxc,
                                                 &GS::item_splmaxd, &GS::item_splmaxe};
constexpr std::array<shop::Field, 5> kHelCaps = {&GS::item_helmaxa, &GS::item_helmaxb, &GS::item_helmaxc,
                                                 &GS::item_helmaxd, &GS::item_helmaxe};

// Codes other than 5 and 6 fall through to the health caps, so callers must have ruled out 0 to 4.
const std::array<shop::Field, 5>& family_caps(int code) {
  return code == 5 ? kAtkCaps : code == 6 ? kSplCaps : kHelCaps;
}

// Meant for codes 1 to 3; anything else but 1 and 2 yields the tower's cap.
shop::Field line_cap(int code) {
  return code == 1 ? &GS::quessa_lv_max : code == 2 ? &GS::pelloc_lv_max : &GS::tower_lv_max;
}

bool at_highest(const GameState& gs, int code) {
  switch (code) {
    case 0: return gs.kb_lvmax >= shop::kHeroLevelCap;
    case 1:
    case 2:
    case 3: return gs.*line_cap(code) >= gs.all_max;
    case 4: return gs.cre_lv_max >= shop::kCriticalCap;
    // The first tier stands for all five, because lvmaxup moves a family's caps together.
    default: return gs.*family_caps(code)[0] >= gs.all_max;
  }
}

}  // namespace

int lvmaxup(World& w, int fire) {
  if (fire < 0 || fire > 7) return 0;
  GameState& gs = game_state(w);
  int notice = at_highest(gs, fire) ? 4 : gs.zek < shop::lvmax_cost().price(fire) ? 5 : 0;
  if (notice) {
    show_message(w, notice);
    play_sound(w, snd::kShopRefusal);
    return notice;
  }
  gs.zek -= shop::lvmax_cost().price(fire);
  switch (fire) {
    case 0:
      // The step shrinks at 90: 80 goes to 90, but 90 goes to 99.
      gs.kb_lvmax += gs.kb_lvmax >= 90 ? 9 : 10;
      play_sound(w, shop::cap_voice(shop::Wearer::Hero, random(w)));
      break;
    case 1:
    case 2:
    case 3: {
      double& cap = gs.*line_cap(fire);
      cap += 10;
      // A step past the limit is cut back: with kAllMax at 999, 990 + 10 ends at 999.
      if (cap > shop::kAllMax) cap = shop::kAllMax;
      if (fire == 1) play_sound(w, shop::cap_voice(shop::Wearer::Quessa, random(w)));
      else if (fire == 2) play_sound(w, shop::cap_voice(shop::Wearer::Pelloc, random(w)));
      else play_sound(w, snd::kTowerCap);
      break;
    }
    case 4:
      // Set outright, so a single raise takes this cap to its limit.
      gs.cre_lv_max = shop::kCriticalCap;
      play_sound(w, snd::kPurchase);
      break;
    default: {
      const auto& caps = family_caps(fire);
      for (shop::Field f : caps) gs.*f += 10;
      // Only the first cap is tested, after all five have moved; if it overshoots, all five are
      // set to the limit.
      if (gs.*caps[0] > shop::kAllMax)
        for (shop::Field f : caps) gs.*f = shop::kAllMax;
      play_sound(w, snd::kPurchase);
      break;
    }
  }
  return 0;
}

int fire_code(const GameState& gs, int face) {
  switch (face) {
    // Only faces 13 and 17 turn into 100 at their limit; faces 14 to 16 and 18 to 20 keep their
    // code, and lvmaxup refuses them with notice 4.
    case 13: return gs.kb_lvmax < shop::kHeroLevelCap ? 0 : 100;
    case 17: return gs.cre_lv_max < shop::kCriticalCap ? 4 : 100;
    // Face 14 gives 1 and face 20 gives 7.
    default: return face >= 14 && face <= 20 ? face - 13 : 100;
  }
}

std::string fire_offer_text(const GameState& gs, int code) {
  switch (code) {
    case 0:
      return gs.kb_lvmax >= 90 ? "Kobbin Max Level.#Upgrades#the maximum level to 9."
                               : "Kobbin Max Level.#Upgrades#the maximum level to 10.";
    case 1: return "Quessa Max Level.#Upgrades#the maximum level to 10.";
    case 2: return "Pelloc Max Level#Upgrades#the maximum level to 10.";
    case 3: return "Tower Max Level.#Upgrades#the maximum level to 10.";
    case 4: return "Critical Max Level.#Upgrades#the maximum level to 10.";
    case 5: return "Atk Item Max Level.#Upgrades#the maximum level to 10.";
    case 6: return "Spl Item Max Level.#Upgrades#the maximum level to 10.";
    case 7: return "HP Item Max Level.#Upgrades#the maximum level to 10.";
    default: return "#You have already reached#the maximum level.";
  }
}

// ---- the buttons ----

namespace {
constexpr Color kFireTint{100, 85, 73, 255};
}

void Fire::on_create() {
  picture = &PictureBook::game().get("shop_level_caps");
  // A starting value; both page builders then set the face for the button's own cap.
  set_face(13);
  shrinks = false;
  armed = false;
}

void Fire::pressed() { tint = kFireTint; }

void Fire::on_release(double x, double y) {
  // Both release handlers clear the tint that pressed() set, before the base class handles the
  // release.
  tint = kWhite;
  GuardedButton::on_release(x, y);
}

void Fire::on_release_anywhere(double x, double y) {
  tint = kWhite;
  GuardedButton::on_release_anywhere(x, y);
}

void Fire::act() {
  World& w = world();
  const int code = fire_code(game_state(w), face);
  w.create<QuesFire>(360, 640);
  w.create<FireYes>(300, 690);
  // Written after create, because QuesFire::on_create resets message to 0, which is the hero's
  // code.
  w.write(&QuesFire::message, static_cast<double>(code));
}

// ---- the dialog ----

void QuesFire::on_create() {
  fallback = {49, 0, 0, 255};
  ShopDialogBox::on_create();
  show("shop_dialog_box", 0);
  World& w = world();
  cover_page_for_cap_dialog(w);
  w.create<FireNo>(420, 690);
  play_sound(w, snd::kSelect);
  message = 0;
}

void FireYes::on_release(double x, double y) {
  // Saved first because the base call below disarms the button.
  const bool was_armed = armed;
  ShopYesButton::on_release_anywhere(x, y);  // size 1, face 0, disarmed
  World& w = world();
  // Read before QuesFire is removed, as the code lives there.
  const int code = static_cast<int>(w.read(&QuesFire::message));
  if (was_armed && code >= 0 && code <= 7) {
    fire = code;
    lvmaxup(w, code);
  }
  // Any release over Yes closes the dialog and writes both files.
  uncover_page_after_cap_dialog(w);
  remove_all<QuesFire>(w);
  remove_all<FireNo>(w);
  save0(w);
  save_gold(w);
  destroy();
}

void FireYes::on_draw(Draw& d) {
  using namespace shop;
  const int code = static_cast<int>(world().read(&QuesFire::message));
  text(d, 360, 565, fire_offer_text(game_state(*this), code),
       style(FontRole::Gauge, kTan, HAlign::Center, VAlign::Middle));
  // Code 100 has no price to show.
  if (code >= 0 && code <= 7) dialog_price(d, 1, lvmax_cost().price(code));
  draw_self(d);
}

void FireNo::act() {
  World& w = world();
  uncover_page_after_cap_dialog(w);
  remove_all<QuesFire>(w);
  remove_all<FireYes>(w);
  destroy();
}

void place_level_cap_buttons(Placements& p) {
  for (int i = 0; i < 8; ++i) {
    // Four to a row: i = 5 lands in column 1 of the second row, at (288, 1000) with face 18.
    const int face = 13 + i;
    p.add<Fire>(144 + 144.0 * (i % 4), i < 4 ? 860 : 1000, [face](Fire& f) { f.set_face(face); });
  }
}

void create_level_cap_buttons(World& w) {
  // Must keep the same positions and faces as place_level_cap_buttons.
  for (int i = 0; i < 8; ++i) w.create<Fire>(144 + 144.0 * (i % 4), i < 4 ? 860 : 1000)->set_face(13 + i);
}

}  // namespace vm
