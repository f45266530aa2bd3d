// Stand-ins for the controls of the battle's pause panel and stage result and of the hunt's
// select screen, which are not in the game yet: kinds of the same names, with a picture so
// that they take touches. The shop finds them by name, as it will find the real ones; when
// a real kind arrives, its stand-in here gives way to it.
#pragma once

#include "platform/entity.h"
#include "platform/picture_book.h"

namespace vm::test {

inline const PictureDef& stand_in_picture() {
  static const PictureDef def = [] {
    PictureDef d;
    d.name = "stand_in";
    d.width = d.height = 40;
    d.origin_x = d.origin_y = 20;
    d.box = {0, 0, 40, 40};
    return d;
  }();
  return def;
}

template <class Self>
class StandIn : public Kind<Self> {
 public:
  int presses = 0;
  void on_create() override { this->picture = &stand_in_picture(); }
  void on_press(double, double) override { ++presses; }
};

#define VM_STAND_IN(Name)                                    \
  class Name final : public StandIn<Name> {                  \
   public:                                                   \
    static constexpr std::string_view kName = #Name;         \
  };
VM_STAND_IN(ClearBtnMenu)
VM_STAND_IN(ClearBtnNext)
VM_STAND_IN(ClearBtnRe)
VM_STAND_IN(Exit2)
VM_STAND_IN(Sound)
VM_STAND_IN(Bgm)
VM_STAND_IN(Save)
VM_STAND_IN(GameendBtn)
VM_STAND_IN(StopBtn)
VM_STAND_IN(Exit)
VM_STAND_IN(StopBox)
VM_STAND_IN(ClearImg)
VM_STAND_IN(Commission)
VM_STAND_IN(DragonEnter)
#undef VM_STAND_IN

}  // namespace vm::test
