// The skin dialog: Ques (box, holding one code per set), one Yes kind per set (Yes for the
// hero, YesQuessa, YesPelloc) that draws the offer and answers it, and No. Every Yes answer
// writes the main and currency files; No changes and writes nothing.
#pragma once

#include "shop/shop_controls.h"
#include "shop/shop_tables.h"

namespace vm {

class Ques final : public Kind<Ques, ShopDialogBox> {
 public:
  static constexpr std::string_view kName = "Ques";
  double kbn_skin_message = 0;
  double quessa_skin_message = 10000;
  double pelloc_skin_message = 10000;
  void on_create() override;
};

// The three Yes kinds differ in their set.
class SkinYes : public Kind<SkinYes, ShopYesButton> {
 public:
  static constexpr std::string_view kName = "SkinYes";
  virtual shop::SkinSet set() const = 0;
  void on_draw(Draw& d) override;

 protected:
  void act() override;
};

class Yes final : public Kind<Yes, SkinYes> {
 public:
  static constexpr std::string_view kName = "Yes";
  shop::SkinSet set() const override { return shop::SkinSet::Hero; }
};
class YesQuessa final : public Kind<YesQuessa, SkinYes> {
 public:
  static constexpr std::string_view kName = "YesQuessa";
  shop::SkinSet set() const override { return shop::SkinSet::Quessa; }
};
class YesPelloc final : public Kind<YesPelloc, SkinYes> {
 public:
  static constexpr std::string_view kName = "YesPelloc";
  shop::SkinSet set() const override { return shop::SkinSet::Pelloc; }
};

class No final : public Kind<No, ShopNoButton> {
 public:
  static constexpr std::string_view kName = "No";

 protected:
  void act() override;
};

}  // namespace vm
