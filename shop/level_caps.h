// The level-cap raises of the last select page: eight Fire buttons (faces 13 to 20: the
// hero, Quessa, Pelloc, the tower, the critical chance, and the attack, trap and health item
// families) that open the cap dialog QuesFire, whose FireYes raises the cap for 100 Zek
// through lvmaxup and FireNo cancels. The dialog suspends the page's controls (shop_cover.h),
// not the shop's; the page-8 builder creates the buttons and draws their labels.
#pragma once

#include <string>

#include "battle/guarded_button.h"
#include "game/depth.h"
#include "shop/shop_controls.h"

namespace vm {

class Placements;
struct GameState;

// Raises cap `fire` (0 to 7) or refuses with notice 4 (at its highest value) or 5 (less than
// 100 Zek), the cap test first. Answers the notice, 0 on a raise. Writes nothing.
int lvmaxup(World& w, int fire);

// The dialog code a Fire face opens: the cap's code, or 100 for the hero's and the critical
// caps once they are at their highest value.
int fire_code(const GameState& gs, int face);
std::string fire_offer_text(const GameState& gs, int code);

class Fire final : public Kind<Fire, GuardedButton> {
 public:
  static constexpr std::string_view kName = "Fire";
  static constexpr int kDepth = depth::kDisplay;

  void on_create() override;
  void on_release(double x, double y) override;
  void on_release_anywhere(double x, double y) override;

 protected:
  void pressed() override;
  void act() override;
};

class QuesFire final : public Kind<QuesFire, ShopDialogBox> {
 public:
  static constexpr std::string_view kName = "QuesFire";
  double message = 0;  // the dialog code
  void on_create() override;
};

class FireYes final : public Kind<FireYes, ShopYesButton> {
 public:
  static constexpr std::string_view kName = "FireYes";
  double fire = 0;
  void on_release(double x, double y) override;
  void on_draw(Draw& d) override;
};

class FireNo final : public Kind<FireNo, ShopNoButton> {
 public:
  static constexpr std::string_view kName = "FireNo";

 protected:
  void act() override;
};

// The eight buttons at (144 + 144 i, 860) with faces 13 to 16 and (144 + 144 i, 1000) with
// faces 17 to 20: as placements of a screen layout, or created by the page's builder.
void place_level_cap_buttons(Placements& p);
void create_level_cap_buttons(World& w);

}  // namespace vm
