// The five tab buttons Shop1 to Shop5. No tab is on when the shop opens; any release over a
// tab flips it (no armed flag): switched on, it shows its on face, turns the other tabs off
// and removes their content, and creates its own; switched off, it removes its content.
// Shop1 also draws the shop's backdrop, under everything the tabs show; each tab draws its
// panel while on. Tab k's faces are 2k-2 (off) and 2k-1 (on).
#pragma once

#include <vector>

#include "shop/shop_controls.h"

namespace vm {

class ShopTab : public Kind<ShopTab, ShopControl> {
 public:
  static constexpr std::string_view kName = "ShopTab";
  static constexpr int kDepth = depth::kPanel;  // its panel lies under the tab's content

  double btn = 0;  // 1 while the tab is on

  void on_create() override;
  void on_release(double x, double y) override;
  void on_draw(Draw& draw) override;

  int number() const { return m_number; }
  int off_face() const { return 2 * m_number - 2; }
  int on_face() const { return 2 * m_number - 1; }
  // The kinds this tab creates while on.
  virtual const std::vector<const KindInfo*>& content() const;

 protected:
  void pressed() override;
  virtual void create_content() {}
  virtual void draw_panel(Draw&) {}
  void remove_content();

  int m_number = 1;
};

// Tab 1: level points and the stat reset. Also draws the shop's backdrop.
class Shop1 final : public Kind<Shop1, ShopTab> {
 public:
  static constexpr std::string_view kName = "Shop1";
  Shop1() { m_number = 1; }
  void on_create() override;
  void on_draw(Draw& draw) override;
  const std::vector<const KindInfo*>& content() const override;

 protected:
  void create_content() override;
  void draw_panel(Draw& d) override;
};

// Tab 2: gold items and elixirs.
class Shop2 final : public Kind<Shop2, ShopTab> {
 public:
  static constexpr std::string_view kName = "Shop2";
  Shop2() { m_number = 2; }
  const std::vector<const KindInfo*>& content() const override;

 protected:
  void create_content() override;
  void draw_panel(Draw& d) override;
};

// Tab 3: Zek purchases and spells.
class Shop3 final : public Kind<Shop3, ShopTab> {
 public:
  static constexpr std::string_view kName = "Shop3";
  Shop3() { m_number = 3; }
  const std::vector<const KindInfo*>& content() const override;

 protected:
  void create_content() override;
  void draw_panel(Draw& d) override;
};

// Tab 4: skins.
class Shop4 final : public Kind<Shop4, ShopTab> {
 public:
  static constexpr std::string_view kName = "Shop4";
  Shop4() { m_number = 4; }
  const std::vector<const KindInfo*>& content() const override;

 protected:
  void create_content() override;
  void draw_panel(Draw& d) override;
};

// Tab 5: materials and crafting.
class Shop5 final : public Kind<Shop5, ShopTab> {
 public:
  static constexpr std::string_view kName = "Shop5";
  Shop5() { m_number = 5; }
  const std::vector<const KindInfo*>& content() const override;

 protected:
  void create_content() override;
  void draw_panel(Draw& d) override;
};

// Removes every member of every tab's content kinds (the shop's closing).
void remove_all_tab_content(World& w);

}  // namespace vm
