/*
 * Asks for confirmation before a level reset. ResetBox suspends the shop controls and creates both
 * buttons, ResetYes draws the texts and runs stat_reset, and either button ends in
 * close_reset_dialog, which saves, resumes the controls and removes the dialog.
 */
#include "shop/reset_dialog.h"

#include "platform/picture_book.h"
#include "shop/shop_tables.h"
#include "shop/shop_text.h"
#include "shop/stat_points.h"
#include "state/game_access.h"

namespace vm {

namespace {

constexpr std::string_view kExplanation =
    "Initializes all levels of abilities,#and returns used level points.\r\n"
    "#Applied stats are#deducted and initialized#according to level.";

void close_reset_dialog(World& w, Entity& closer) {
  save0(w);
  save_gold(w);
  resume_shop_controls(w);
  remove_all<ResetBox>(w);
  remove_all<ResetYes>(w);
  remove_all<ResetNo>(w);
  closer.destroy();
}

}  // namespace

void ResetBox::on_create() {
  x = 360;
  y = 560;
  ShopDialogBox::on_create();
  show("shop_tall_box", 0);
  World& w = world();
  suspend_shop_controls(w);
  w.create<ResetYes>(260, 720);
  w.create<ResetNo>(460, 720);
  save_gold(w);
}

void ResetYes::on_draw(Draw& d) {
  using namespace shop;
  text(d, 360, 350, "Level Init", style(FontRole::Headline, kYellow, HAlign::Center));
  text(d, 360, 450, kExplanation, style(FontRole::Gauge, kTan, HAlign::Center));
  currency_icon(d, Currency::Zek, 300, 650, 64);
  text(d, 380, 640, shown(kResetZek), style(FontRole::Number, kTan, HAlign::Left, VAlign::Middle));
  text(d, 360, 760, "Available from Kobbin's level 20 or higher.", style(FontRole::Small, kWhite, HAlign::Center));
  draw_self(d);
}

void ResetYes::act() {
  // Runs before the close, so the saves there include what it changed; its outcome is not checked,
  // and the dialog closes either way.
  stat_reset(world());
  close_reset_dialog(world(), *this);
}

void ResetNo::act() { close_reset_dialog(world(), *this); }

}  // namespace vm
