// The crafted-skill buttons in the row at the top right of the field: MaterialBeam,
// MaterialStorm, MaterialMove (the Entropy Field) and MaterialQuorl (the Quorl Portal). The
// battle display creates them. Each spends one charge of its skill (`beam`, `storm`, `move`,
// `quorl`) and writes the materials file at once, so a charge spent is gone even if the game
// ends before the battle does. A button is hidden while its charges are used up; while its
// skill runs, a press uses nothing. The beam acts on a release over its button (it opens the
// lane picker), the other three on the press.
#pragma once

#include "game/depth.h"
#include "platform/entity.h"
#include "shop/shop_tables.h"

namespace vm {

struct GameState;

// What the four buttons share: the picture strip (beam, storm, field, portal), the pressed
// look, the select sound, hiding without charges, and the recipe table filled on creation.
class SkillButton : public Kind<SkillButton> {
 public:
  static constexpr std::string_view kName = "SkillButton";
  static constexpr int kDepth = depth::kDisplay;
  static constexpr double kY = 175;

  double running = 0;  // 1 while the skill runs (the field needs none: it runs while `slow`)
  shop::Recipes recipes{};  // the crafting recipes, filled on creation

  void on_create() override;
  void on_update() override;
  void on_press(double x, double y) override;
  void on_release_anywhere(double x, double y) override;

 protected:
  virtual int face() const = 0;
  virtual double charges(const GameState& gs) const = 0;
  virtual void pressed() {}
  virtual void tick() {}
};

class MaterialBeam final : public Kind<MaterialBeam, SkillButton> {
 public:
  static constexpr std::string_view kName = "MaterialBeam";
  static constexpr double kX = 450;

  void on_release(double x, double y) override;

 protected:
  int face() const override { return 0; }
  double charges(const GameState& gs) const override;
};

class MaterialStorm final : public Kind<MaterialStorm, SkillButton> {
 public:
  static constexpr std::string_view kName = "MaterialStorm";
  static constexpr double kX = 520;
  static constexpr int kEvery = 5;     // a bolt every 5 frames
  static constexpr int kLength = 150;  // bolts on counts 5 to 150: 30 in all

  double step = 0;  // frames since the last use

 protected:
  int face() const override { return 1; }
  double charges(const GameState& gs) const override;
  void pressed() override;
  void tick() override;
};

class MaterialMove final : public Kind<MaterialMove, SkillButton> {
 public:
  static constexpr std::string_view kName = "MaterialMove";
  static constexpr double kX = 590;

  // Leaving the battle ends the field, and its loop with it: no button on the next screen
  // would stop it.
  void on_screen_end() override;

 protected:
  int face() const override { return 2; }
  double charges(const GameState& gs) const override;
  void pressed() override;
  void tick() override;
};

class MaterialQuorl final : public Kind<MaterialQuorl, SkillButton> {
 public:
  static constexpr std::string_view kName = "MaterialQuorl";
  static constexpr double kX = 660;

 protected:
  int face() const override { return 3; }
  double charges(const GameState& gs) const override;
  void pressed() override;
};

}  // namespace vm
