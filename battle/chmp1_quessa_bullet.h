// Chmp1QuessaBullet and Chmp1QuessaBullet1: the first ally's shot and its splinter. A monster
// that touches either takes the ally's damage (a splinter a tenth of it) and removes it.
// The hero side completes both kinds (flight, pictures, voices).
#pragma once

#include "game/depth.h"
#include "platform/entity.h"

namespace vm {

class Chmp1QuessaBullet final : public Kind<Chmp1QuessaBullet> {
 public:
  static constexpr std::string_view kName = "Chmp1QuessaBullet";
  static constexpr int kDepth = depth::kShot;

  // The monster's hit handler calls this just before it removes the shot, so the splinter
  // burst happens on the contact that removes the shot whichever of the two is older (the
  // older entity's contact handler runs first, and a removed shot takes no further contact).
  // The hero side fills it in (five splinters from ally level 10, once per shot).
  void on_monster_hit();
};

class Chmp1QuessaBullet1 final : public Kind<Chmp1QuessaBullet1> {
 public:
  static constexpr std::string_view kName = "Chmp1QuessaBullet1";
  static constexpr int kDepth = depth::kShot;
};

}  // namespace vm
