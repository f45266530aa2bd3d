// The shooters' target choice over the two monster classes (see target_choice.h).
#include "battle/target_choice.h"

#include "battle/ad_parent.h"
#include "battle/chmp1_quessa.h"
#include "battle/kobbin.h"
#include "battle/tower.h"
#include "battle/warrior_parent.h"

namespace vm {

namespace {
// Both groups derive from Monster, so one aim field serves either; it is passed twice because
// choose_target takes a member pointer for each group.
std::optional<double> choose(const World& w, double x, double y, double Monster::*aim) {
  return choose_target<WarriorParent, AdParent>(w, x, y, aim, aim);
}
}  // namespace

// The angle is read from `dir`, not worked out here, so it is as old as its last write.
std::optional<double> hero_target(const World& w) {
  return choose(w, Kobbin::kX, Kobbin::kY, &Monster::dir);
}
std::optional<double> quessa_target(const World& w) {
  return choose(w, Chmp1Quessa::kX, Chmp1Quessa::kY, &Monster::dirt);
}
std::optional<double> tower_target(const World& w) {
  return choose(w, Tower::kX, Tower::kY, &Monster::dirto);
}

}  // namespace vm
