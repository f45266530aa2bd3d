// The four crafted-skill buttons the battle display creates on every battle screen:
// MaterialBeam at (450, 175), MaterialStorm at (520, 175), MaterialMove at (590, 175) and
// MaterialQuorl at (660, 175). Each shows its frame of the skill-button picture at opacity
// 0.8 and hides itself while its charge count is 0 or less. What a press on them does (the
// beam, the storm, the slowing field, the portal) belongs to the skills themselves.
#pragma once

#include "game/depth.h"
#include "platform/entity.h"
#include "state/game_state.h"

namespace vm {

class MaterialButton : public Kind<MaterialButton> {
 public:
  static constexpr std::string_view kName = "MaterialButton";
  // Just behind the display, which draws each charge count over its button's corner.
  static constexpr int kDepth = depth::kDisplay + 1;

  void on_create() override;
  void on_update() override;

  // The charge count this button spends.
  virtual double GameState::*charges() const = 0;

 protected:
  virtual int skill_frame() const = 0;
};

class MaterialBeam final : public Kind<MaterialBeam, MaterialButton> {
 public:
  static constexpr std::string_view kName = "MaterialBeam";
  double GameState::*charges() const override { return &GameState::beam; }

 protected:
  int skill_frame() const override { return 0; }
};

class MaterialStorm final : public Kind<MaterialStorm, MaterialButton> {
 public:
  static constexpr std::string_view kName = "MaterialStorm";
  double GameState::*charges() const override { return &GameState::storm; }

 protected:
  int skill_frame() const override { return 1; }
};

class MaterialMove final : public Kind<MaterialMove, MaterialButton> {
 public:
  static constexpr std::string_view kName = "MaterialMove";
  double GameState::*charges() const override { return &GameState::move; }

 protected:
  int skill_frame() const override { return 2; }
};

class MaterialQuorl final : public Kind<MaterialQuorl, MaterialButton> {
 public:
  static constexpr std::string_view kName = "MaterialQuorl";
  double GameState::*charges() const override { return &GameState::quorl; }

 protected:
  int skill_frame() const override { return 3; }
};

}  // namespace vm
