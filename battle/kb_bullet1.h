// KbBullet1: the hero's shot. It flies at 30 px a frame the way its firer sent it, its
// picture that of the worn skin (drawn 1.5 + 0.1 x skin times its size); a monster that
// touches it takes the hero's damage (normal or critical) and removes it. Every new shot
// turns the pictures of the shots in flight to its own direction; their paths stay.
#pragma once

#include "game/depth.h"
#include "platform/entity.h"

namespace vm {

class KbBullet1 final : public Kind<KbBullet1> {
 public:
  static constexpr std::string_view kName = "KbBullet1";
  static constexpr int kDepth = depth::kShot;
  static constexpr double kSpeed = 30;

  void on_create() override;
  void on_outside() override { destroy(); }
};

// The automatically aimed shot of the attack button and auto-fire: from (360, 900), 30 px
// above the hero, in `direction`; the weapon and every hero shot turned that way, the hero
// in his attack pose, the attack sound.
void fire_aimed_shot(World& world, double direction);

// A tap's shot: from the hero's own position toward the touch point.
void fire_tap_shot(World& world, double tx, double ty);

}  // namespace vm
