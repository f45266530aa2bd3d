// The Mimbo: fed a set of cookies, it spins over the live shop for 80 updates (MakezekEff1,
// with the counter-rotating layer MakezekEff2 until the 70th), then opens its result box.
// MateBox grants 1 to 10 Zek through MateOk the moment it opens, and writes the currency
// file; OK closes it with a victory line. The animation and the box outlive the shop.
//
// A box that opens while another dialog stands, or over the screen after the shop has closed,
// takes the touches alone: it suspends the other dialog's pieces and the screen's controls
// and gives them back when it closes, and leaves the shop's controls to the other dialog.
#pragma once

#include <vector>

#include "game/depth.h"
#include "shop/shop_controls.h"

namespace vm {

class MakezekEff1 final : public Kind<MakezekEff1> {
 public:
  static constexpr std::string_view kName = "MakezekEff1";
  static constexpr int kDepth = depth::kPanelControl - 50;  // over the shop, under its dialogs
  static constexpr int kGrowAt = 70, kDoneAt = 80;

  int counter = 0;
  void on_create() override;
  void on_update() override;
};

class MakezekEff2 final : public Kind<MakezekEff2> {
 public:
  static constexpr std::string_view kName = "MakezekEff2";
  static constexpr int kDepth = depth::kPanelControl - 40;  // just under the Mimbo
  void on_create() override;
  void on_update() override;
};

class MateBox final : public Kind<MateBox, ShopDialogBox> {
 public:
  static constexpr std::string_view kName = "MateBox";
  void on_create() override;
  // The other dialogs' pieces it holds back.
  const std::vector<Handle>& held() const { return m_held; }

 private:
  std::vector<Handle> m_held;
};

class MateOk final : public Kind<MateOk, ShopOkButton> {
 public:
  static constexpr std::string_view kName = "MateOk";
  double amount = 0;  // the Zek granted
  void on_create() override;
  void on_draw(Draw& d) override;
  Handle box;  // the box it closes

 protected:
  void act() override;
};

// The frame of the stage result's face picture that shows the Mimbo.
inline constexpr int kMimboFace = 11;

// Draws `frame` of the stage result's face picture: the hero by worn skin (0 to 9) or the
// Mimbo (11), the one picture of those faces.
void draw_result_face(Draw& d, int frame, double x, double y);

}  // namespace vm
