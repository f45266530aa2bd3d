// The target choice that the attack button, auto-fire, the first ally and the tower share.
// Of the two monster groups (melee, ranged) the one whose member nearest the shooter is
// nearer is taken (melee on a tie), and the direction is the aim field that the group's
// oldest member keeps for that shooter. There is no target while the oldest member of a
// present group stands at y 160 or above (still at the spawn line), nor on an empty field.
#pragma once

#include <optional>

#include "platform/geometry.h"
#include "platform/world.h"

namespace vm {

// The top of the field: an oldest monster at or above this line holds every shooter back.
inline constexpr double kTargetLine = 160;

template <class Melee, class Ranged>
std::optional<double> choose_target(const World& w, double px, double py, double Melee::*melee_aim,
                                    double Ranged::*ranged_aim) {
  Melee* melee = w.first<Melee>();
  Ranged* ranged = w.first<Ranged>();
  if (melee && ranged) {
    if (melee->y <= kTargetLine || ranged->y <= kTargetLine) return std::nullopt;
    const Melee* nm = w.nearest<Melee>(px, py);
    const Ranged* nr = w.nearest<Ranged>(px, py);
    double dm = point_distance(px, py, nm->x, nm->y);
    double dr = point_distance(px, py, nr->x, nr->y);
    return dm <= dr ? melee->*melee_aim : ranged->*ranged_aim;
  }
  if (melee) return melee->y > kTargetLine ? std::optional(melee->*melee_aim) : std::nullopt;
  if (ranged) return ranged->y > kTargetLine ? std::optional(ranged->*ranged_aim) : std::nullopt;
  return std::nullopt;
}

// The three shooters' choices over the two monster classes, each from its own position
// with its own aim field: the hero (`dir`), the first ally (`dirt`), the tower (`dirto`).
std::optional<double> hero_target(const World& w);
std::optional<double> quessa_target(const World& w);
std::optional<double> tower_target(const World& w);

}  // namespace vm
