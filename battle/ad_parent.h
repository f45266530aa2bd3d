// AdParent: the ranged monster class, also the dragons'. Besides what every monster does, its
// kinds stop within their range of the hero's body line and shoot at the hero, reload, and
// walk on at their own speed while the hero is down.
#pragma once

#include "battle/monster.h"

namespace vm {

class AdParent : public Kind<AdParent, Monster> {
 public:
  static constexpr std::string_view kName = "AdParent";
  bool ranged() const override { return true; }

  void on_timer(int n) override;

  // Whether its outline is within its range of the nearest body line (0 while they overlap).
  bool in_range() const;

 protected:
  void behave() override;

 private:
  void shoot();
};

}  // namespace vm
