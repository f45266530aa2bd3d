/*
 * Covers and uncovers the controls of the screen under the shop by way of their kinds' names. The
 * name lists feed for_kinds_named(), which finds the registered kinds and hands them to a suspend,
 * resume or destroy step. cover_screen_for_shop() and uncover_screen_after_shop() are a pair but
 * not mirror images: the frozen list is suspended and not resumed, the reawakened list resumed and
 * not suspended. The covered list is one shared vector that add_shop_covered_kind() extends.
 */
#include "shop/shop_cover.h"

#include <algorithm>

#include "platform/entity.h"
#include "platform/world.h"
#include "shop/craft_dialog.h"
#include "shop/elixir_dialog.h"
#include "shop/level_caps.h"
#include "shop/mimbo.h"
#include "shop/reset_dialog.h"
#include "shop/shop_tabs.h"
#include "shop/skin_dialog.h"
#include "shop/spell_dialog.h"
#include "shop/zek_dialog.h"

namespace vm {
namespace {

std::vector<std::string> covered_list() {
  std::vector<std::string> names = {
      // every screen with the shop button
      "PointMenu",
      // the stage result and the pause panel
      "ClearBtnMenu", "ClearBtnNext", "ClearBtnRe",
      // the pause panel
      "Exit2", "Sound", "Bgm", "Save", "GameendBtn",
      // the stage-select pages
      "Illust", "StageBoss", "Pre", "Next",
      // the last select page
      "IllustDevil", "Fire",
      // the home screen and the select pages
      "Enter1", "Home", "StageSelectEnter",
      // the home screen's developer buttons
      "CheatZek", "Cheat2Gold", "Cheat3Point", "Cheat4Exp",
      // the hunt's select screen
      "DragonEnter",
  };
  // Runs from Chapter1Btn to Chapter35Btn, both included.
  for (int c = 1; c <= 35; ++c) names.push_back("Chapter" + std::to_string(c) + "Btn");
  return names;
}

std::vector<std::string>& covered() {
  // Built on the first call and kept for the program's life, so names added later stay in it.
  static std::vector<std::string> names = covered_list();
  return names;
}

void for_kinds_named(const std::vector<std::string>& names, auto&& fn) {
  // Walks the registered kinds rather than the names, so a name without a kind is passed over
  // silently and a name shared by two kinds reaches both.
  for (const KindInfo* k : all_kinds())
    if (std::find(names.begin(), names.end(), k->name) != names.end()) fn(*k);
}

}  // namespace

const std::vector<std::string>& shop_covered_kinds() { return covered(); }

const std::vector<std::string>& shop_frozen_kinds() {
  static const std::vector<std::string> names = {"StopBtn", "Exit"};
  return names;
}

const std::vector<std::string>& shop_reawakened_kinds() {
  static const std::vector<std::string> names = {"Rank", "StopBox"};
  return names;
}

const std::vector<std::string>& cap_dialog_covered_kinds() {
  static const std::vector<std::string> names = {"IllustDevil", "PointMenu", "Pre", "Home", "Fire"};
  return names;
}

void add_shop_covered_kind(std::string_view name) {
  std::vector<std::string>& names = covered();
  // Registration belongs before the shop opens: a kind added while it is open would be resumed at
  // the close without having been suspended.
  if (std::find(names.begin(), names.end(), name) == names.end()) names.emplace_back(name);
}

void suspend_kinds_named(World& w, const std::vector<std::string>& names) {
  for_kinds_named(names, [&w](const KindInfo& k) { w.suspend_kind(k); });
}

void resume_kinds_named(World& w, const std::vector<std::string>& names) {
  for_kinds_named(names, [&w](const KindInfo& k) { w.resume_kind(k); });
}

void cover_screen_for_shop(World& w) {
  // After a stage win the reward line is already frozen with the battle and shows only in the
  // result's still picture; after a hunt win it is drawn live, and would show over the shop.
  for_kinds_named({"ClearImg"}, [&w](const KindInfo& k) {
    for (Entity* e : w.members(k))
      if (e->alive()) e->destroy();
  });
  for_kinds_named({"Commission"}, [&w](const KindInfo& k) {
    for (Entity* e : w.members(k))
      if (e->alive() && !e->suspended()) e->destroy();
  });
  suspend_kinds_named(w, shop_covered_kinds());
  suspend_kinds_named(w, shop_frozen_kinds());
}

void uncover_screen_after_shop(World& w) {
  resume_kinds_named(w, shop_covered_kinds());
  resume_kinds_named(w, shop_reawakened_kinds());
}

std::vector<Handle> hold_screen_controls(World& w) {
  std::vector<Handle> held;
  // Controls already suspended are left out, so resuming the returned handles does not wake
  // something that was asleep before this call.
  for_kinds_named(shop_covered_kinds(), [&](const KindInfo& k) {
    for (Entity* e : w.members(k))
      if (e->alive() && !e->suspended()) {
        held.push_back(e->handle());
        w.suspend(*e);
      }
  });
  return held;
}

void cover_page_for_cap_dialog(World& w) { suspend_kinds_named(w, cap_dialog_covered_kinds()); }
void uncover_page_after_cap_dialog(World& w) { resume_kinds_named(w, cap_dialog_covered_kinds()); }

void suspend_back_key(World& w) { suspend_kinds_named(w, {"Backspace"}); }
void resume_back_key(World& w) { resume_kinds_named(w, {"Backspace"}); }

bool shop_holds_back_key(World& w) {
  // A dialog is recognised by its answering button and the shop by its tab Shop1, so a new shop
  // dialog needs its button's kind added here. Suspended members count, since alive() is the only
  // test.
  const KindInfo* kinds[] = {&Shop1::info(),    &YesPos::info(),   &YesSpell::info(),
                             &YesZek::info(),   &YesMate::info(),  &Yes::info(),
                             &YesQuessa::info(), &YesPelloc::info(), &ResetYes::info(),
                             &MateOk::info(),   &FireYes::info()};
  for (const KindInfo* k : kinds)
    for (Entity* e : w.members(*k))
      if (e->alive()) return true;
  return false;
}

}  // namespace vm
