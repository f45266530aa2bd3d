/*
 * Runs one Zek offer from opening to close. open_zek_dialog makes the box and the Yes, the box
 * makes the No and suspends the shop's controls, and the Yes reads the offer's code from the box
 * both to draw the text and price and to buy. The code must be written after the box is created,
 * because its on_create clears it. Either button resumes the controls and removes the other two
 * objects before destroying itself.
 */
#include "shop/zek_dialog.h"

#include "game/sounds.h"
#include "shop/shop_tables.h"
#include "shop/shop_text.h"
#include "shop/zek_purchases.h"
#include "state/game_access.h"

namespace vm {

namespace {

bool buying_code(int code) { return code == 0 || code == 1 || code == 2 || code == 3 || code == 11 || code == 12 || code == 13; }

// An upgrade line at level 999 has no table entry left to offer.
bool line_ended(const GameState& gs, int code) {
  // Codes other than 11 to 13 get level 0, so they never count as ended.
  const double level = code == 11 ? gs.quessa_lv : code == 12 ? gs.pelloc_lv : code == 13 ? gs.tower_lv : 0;
  return level >= shop::kUpgradeEntries;
}

constexpr std::string_view kEndedOffer = "#You have already reached#the maximum level.";

}  // namespace

std::string zek_offer_text(const GameState& gs, int code) {
  using shop::shown;
  if ((code == 11 || code == 12 || code == 13) && line_ended(gs, code)) return std::string(kEndedOffer);
  switch (code) {
    case 0: return "Kobbin#Critical Probability#+ 5%";
    case 1: return "Quessa#Buy Champion!";
    case 2: return "Pelloc.#Buy Champion";
    case 3: return "Brassik#Tower#Build a Tower";
    case 11: return "Quessa#Atk + " + shown(shop::zek_quessa_atk(gs.quessa_lv));
    case 12: return "Pelloc#Spl + " + shown(shop::zek_pelloc_atk(gs.pelloc_lv)) + " ";
    case 13: return "Tower.#Atk + " + shown(shop::zek_tower_atk(gs.tower_lv));
    case 21:
    case 22: return "#Already have a champion.";
    case 31:
    case 32: return "#Please buy champion.";
    case 33: return "Tower#Can not build it now.!#Clear Ch.17.";
    case 34: return "#Please clear that chapter.";
    default: return {};
  }
}

bool zek_offer_priced(const GameState& gs, int code) { return buying_code(code) && !line_ended(gs, code); }

double zek_offer_price(const GameState& gs, int code) {
  switch (code) {
    case 0: return shop::zek_cre(gs.cre_lv);
    case 1: return shop::kZekQuessa;
    case 2: return shop::kZekPelloc;
    case 3: return shop::kZekTower;
    case 11: return shop::zek_quessa_atk_zek(gs.quessa_lv);
    case 12: return shop::zek_pelloc_atk_zek(gs.pelloc_lv);
    case 13: return shop::zek_tower_atk_zek(gs.tower_lv);
    default: return 0;
  }
}

void dialog_price(Draw& d, int currency, double price) {
  using namespace shop;
  constexpr double kIconX = 320, kIconSize = 32, kGap = 4;
  currency_icon(d, static_cast<Currency>(currency), kIconX, 650, kIconSize);
  // Centred at 360 while that leaves the icon clear; a longer price starts just after it.
  const std::string figure = shown(price);
  TextStyle st = style(FontRole::Number, kTan, HAlign::Center, VAlign::Middle);
  // The icon reaches 336, so clear_x is 340 and a figure up to 40 wide stays centred. One 60 wide
  // would start at 330 and is set left-aligned at 340 instead.
  const double clear_x = kIconX + kIconSize / 2 + kGap;
  if (360 - d.text_size(figure, st).w / 2 < clear_x) {
    st.halign = HAlign::Left;
    text(d, clear_x, 640, figure, st);
  } else {
    text(d, 360, 640, figure, st);
  }
}

void open_zek_dialog(World& w, int code) {
  w.create<QuesZek>(360, 640);
  w.create<YesZek>(300, 690);
  w.write(&QuesZek::message, static_cast<double>(code));
}

void QuesZek::on_create() {
  ShopDialogBox::on_create();
  show("shop_dialog_box", 0);
  World& w = world();
  suspend_shop_controls(w);
  w.create<NoZek>(420, 690);
  play_sound(w, snd::kSelect);
  // 0 is also the code of the critical offer, so the box stands for that offer until
  // open_zek_dialog writes the real code.
  message = 0;
}

void YesZek::on_release(double x, double y) {
  // Read first, because the base handler disarms the button.
  const bool was_armed = armed;
  ShopYesButton::on_release_anywhere(x, y);  // size 1, face 0, disarmed
  World& w = world();
  // The code lives in the box, so it is read before the box is removed below.
  const int code = static_cast<int>(w.read(&QuesZek::message));
  if (was_armed && buying_code(code)) {
    zek_btn = code;
    zek1(w, code);
  }
  // Any release over Yes closes the dialog, bought or not.
  resume_shop_controls(w);
  remove_all<QuesZek>(w);
  remove_all<NoZek>(w);
  save0(w);
  save_gold(w);
  destroy();
}

void YesZek::on_draw(Draw& d) {
  using namespace shop;
  const GameState& gs = game_state(*this);
  const int code = static_cast<int>(world().read(&QuesZek::message));
  text(d, 360, 565, zek_offer_text(gs, code), style(FontRole::Gauge, kTan, HAlign::Center, VAlign::Middle));
  // The speed gain is named only at the levels where buy_upgrade also lowers tower_apd, so text
  // and effect agree.
  if (code == 13 && !line_ended(gs, code) && gs.tower_lv < kTowerTimeLevels)
    text(d, 360, 615, "Spd + " + shown(kZekTowerTime / 30) + "  s",
         style(FontRole::Small, kTan, HAlign::Center, VAlign::Middle));
  if (zek_offer_priced(gs, code)) dialog_price(d, 1, zek_offer_price(gs, code));
  draw_self(d);
}

// Cancelling makes no purchase and writes no file.
void NoZek::act() {
  World& w = world();
  resume_shop_controls(w);
  remove_all<QuesZek>(w);
  remove_all<YesZek>(w);
  destroy();
}

}  // namespace vm
