// The skin tab: 25 tiles in three sets (the hero's ten skins, Quessa's nine, Pelloc's six),
// each with a lock overlay (face 20 + k, none on the hero's classic tile) and a worn mark
// (face 40 + k) that follow the game state every frame; a release over an armed tile opens
// the skin dialog (skin_dialog.h) with its set's code.
#pragma once

#include <vector>

#include "shop/shop_controls.h"
#include "shop/shop_tables.h"

namespace vm {

struct GameState;

// Whether skin k of a set is owned: the hero's classic always, an ally's classic with the
// ally, every other skin by its flag.
bool skin_owned(const GameState& gs, shop::SkinSet set, int k);
// The dialog code a tile of skin k opens: 10000 for an ally not bought, k to wear an owned
// skin, 100 + k to buy one.
int skin_code(const GameState& gs, shop::SkinSet set, int k);
// The Yes answer to a code: wears, buys (or refuses with notice 5), or does nothing for
// 10000. Answers the notice, 0 otherwise. Writes nothing.
int skin_answer(World& w, shop::SkinSet set, int code);

const char* skin_picture(shop::SkinSet set);

class SkinTile : public Kind<SkinTile, ShopControl> {
 public:
  static constexpr std::string_view kName = "SkinTile";
  virtual shop::SkinSet set() const = 0;
  void on_create() override;

 protected:
  void act() override;
};

class ZekKbSkin final : public Kind<ZekKbSkin, SkinTile> {
 public:
  static constexpr std::string_view kName = "ZekKbSkin";
  shop::SkinSet set() const override { return shop::SkinSet::Hero; }
};
class ZekQuessaSkin final : public Kind<ZekQuessaSkin, SkinTile> {
 public:
  static constexpr std::string_view kName = "ZekQuessaSkin";
  shop::SkinSet set() const override { return shop::SkinSet::Quessa; }
};
class ZekPellocSkin final : public Kind<ZekPellocSkin, SkinTile> {
 public:
  static constexpr std::string_view kName = "ZekPellocSkin";
  shop::SkinSet set() const override { return shop::SkinSet::Pelloc; }
};

// A lock (face 20 + k) or worn mark (face 40 + k) over tile k of a set.
class SkinOverlay : public Kind<SkinOverlay, ShopControl> {
 public:
  static constexpr std::string_view kName = "SkinOverlay";
  virtual shop::SkinSet set() const = 0;
  void on_create() override;
  void on_update() override;
  int skin() const { return face % 20; }
  bool worn_mark() const { return face >= 40; }
};

// The hero's overlays shrink under a press like a tile and never act.
class SkinLock final : public Kind<SkinLock, SkinOverlay> {
 public:
  static constexpr std::string_view kName = "SkinLock";
  shop::SkinSet set() const override { return shop::SkinSet::Hero; }
};

// The allies' overlays take no input.
class SkinLockQuessa final : public Kind<SkinLockQuessa, SkinOverlay> {
 public:
  static constexpr std::string_view kName = "SkinLockQuessa";
  shop::SkinSet set() const override { return shop::SkinSet::Quessa; }
  void on_press(double, double) override {}
  void on_release(double, double) override {}
  void on_release_anywhere(double, double) override {}
};
class SkinLockPelloc final : public Kind<SkinLockPelloc, SkinOverlay> {
 public:
  static constexpr std::string_view kName = "SkinLockPelloc";
  shop::SkinSet set() const override { return shop::SkinSet::Pelloc; }
  void on_press(double, double) override {}
  void on_release(double, double) override {}
  void on_release_anywhere(double, double) override {}
};

void create_skin_tab(World& w);
const std::vector<const KindInfo*>& skin_tab_kinds();
void draw_skin_tab(Draw& d, const GameState& gs);

}  // namespace vm
