// The Zek tab: six purchase buttons (critical chance, the tower, buying and upgrading the two
// allies) whose faces follow ownership and which open the Zek dialog with the code of the
// offer; six spell buttons (spell_dialog.h); and the tab's cells. zek1 makes the purchase
// that a code names.
#pragma once

#include <vector>

#include "shop/shop_controls.h"

namespace vm {

struct GameState;

// Whether the allies and the tower are owned (an ally's worn-skin field is below 10000 once
// it is bought; the tower is built at 1).
bool quessa_owned(const GameState& gs);
bool pelloc_owned(const GameState& gs);
bool tower_built(const GameState& gs);
bool stage_cleared(const GameState& gs, int stage);

// The purchase of code `zek_btn` (0 critical, 1 Quessa, 2 Pelloc, 3 the tower, 11 to 13 the
// upgrade lines) or its refusal (notice 5 too little Zek, 4 at a cap or at level 999); then
// writes the main and currency files. Answers the notice, 0 on a purchase.
int zek1(World& w, int zek_btn);

// A purchase button: its face and its dialog code follow the game state.
class ZekButton : public Kind<ZekButton, ShopControl> {
 public:
  static constexpr std::string_view kName = "ZekButton";

  void on_create() override;
  void on_press(double x, double y) override;
  void on_release(double x, double y) override;
  void on_release_anywhere(double x, double y) override;
  // A purchase made in the dialog shows on the buttons the frame the dialog closes.
  void on_update() override;

  virtual int state_face() const { return 0; }
  virtual int dialog_code() const { return 0; }

 protected:
  void act() override;
};

class ZekCre final : public Kind<ZekCre, ZekButton> {
 public:
  static constexpr std::string_view kName = "ZekCre";
  void on_create() override;
  int dialog_code() const override { return 0; }
};

class ZekTower final : public Kind<ZekTower, ZekButton> {
 public:
  static constexpr std::string_view kName = "ZekTower";
  int state_face() const override;
  int dialog_code() const override;
};

class ZekChmpBuy final : public Kind<ZekChmpBuy, ZekButton> {
 public:
  static constexpr std::string_view kName = "ZekChmpBuy";
  int state_face() const override;
  int dialog_code() const override;
};

class ZekChmpBuy2 final : public Kind<ZekChmpBuy2, ZekButton> {
 public:
  static constexpr std::string_view kName = "ZekChmpBuy2";
  int state_face() const override;
  int dialog_code() const override;
};

class ZekChmpQuessaUp final : public Kind<ZekChmpQuessaUp, ZekButton> {
 public:
  static constexpr std::string_view kName = "ZekChmpQuessaUp";
  int state_face() const override;
  int dialog_code() const override;
};

class ZekChmpPellocUp final : public Kind<ZekChmpPellocUp, ZekButton> {
 public:
  static constexpr std::string_view kName = "ZekChmpPellocUp";
  int state_face() const override;
  int dialog_code() const override;
};

void create_zek_tab(World& w);
const std::vector<const KindInfo*>& zek_tab_kinds();
void draw_zek_tab(Draw& d, const GameState& gs);

// The allies' one-line titles in their owned rows.
inline constexpr std::string_view kQuessaTitle = "Swift-shot Ranger";
inline constexpr std::string_view kPellocTitle = "Bomb Artificer";

}  // namespace vm
