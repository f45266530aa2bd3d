/*
 * Sets the pictures and press sounds of the shop's shared buttons and suspends, resumes or removes
 * entities in groups. The handles suspend_other_dialogs() answers are made to go back through
 * resume_handles(), which wakes just those pieces.
 */
#include "shop/shop_controls.h"

#include "game/sounds.h"
#include "platform/picture_book.h"
#include "state/game_access.h"

namespace vm {

void ShopControl::look(std::string_view picture_name, int face) {
  picture = &PictureBook::game().get(picture_name);
  set_face(face);
}

void suspend_shop_controls(World& w) { w.suspend_kind<ShopControl>(); }
void resume_shop_controls(World& w) { w.resume_kind<ShopControl>(); }

namespace {
void button_look(GuardedButton& b, int face) {
  b.picture = &PictureBook::game().get("shop_dialog_buttons");
  b.set_face(face);
  b.pressed_face = face + 1;
}
}  // namespace

void ShopYesButton::on_create() { button_look(*this, 0); }

void ShopNoButton::on_create() { button_look(*this, 2); }
void ShopNoButton::pressed() { play_sound(world(), snd::kRefusal); }

void ShopOkButton::on_create() { button_look(*this, 4); }
void ShopOkButton::pressed() { play_sound(world(), snd::kSelect); }

void remove_all(World& w, const KindInfo& kind) {
  // The alive() test keeps a member that is already destroyed but still listed from being
  // destroyed twice.
  for (Entity* e : w.members(kind))
    if (e->alive()) e->destroy();
}

std::vector<Handle> suspend_other_dialogs(World& w, const Entity& opener) {
  std::vector<Handle> out;
  auto take = [&](Entity& e) {
    // The opener is left out so that it does not suspend itself.
    if (&e == &opener) return;
    out.push_back(e.handle());
    w.suspend(e);
  };
  w.each<ShopDialogBox>(take);
  w.each<ShopDialogButton>(take);
  return out;
}

void resume_handles(World& w, const std::vector<Handle>& handles) {
  // A handle may outlive its entity, so one that no longer resolves is skipped.
  for (Handle h : handles)
    if (Entity* e = w.peek(h)) w.resume(*e);
}

bool other_dialog_open(World& w, const Entity& closing) {
  for (Entity* e : w.members(ShopDialogBox::info()))
    if (e != &closing && e->alive()) return true;
  return false;
}

}  // namespace vm
