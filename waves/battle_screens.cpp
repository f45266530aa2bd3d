// The chapters' battle screens.
#include "waves/battle_screens.h"

#include <array>

#include "battle/battle_screen.h"
#include "game/screens.h"
#include "waves/stage_kinds.h"

namespace vm::waves {
namespace {

using PlaceFn = void (*)(Placements&, double, double);

// Gives each controller kind a plain function of the same signature, so that kinds of different
// types can sit in one table of pointers.
template <class K>
void place(Placements& p, double x, double y) {
  p.add<K>(x, y);
}

}  // namespace

// The table turns a chapter number known only at run time into a compile-time kind. Its order is
// the rule: chapter c uses entry c - 1, so an entry out of place would start the wrong controller.
void place_stage_controller(Placements& p, int chapter, double x, double y) {
  static constexpr std::array<PlaceFn, 36> kControllers = {
      &place<Stage1>,
      &place<Stage2>,
      &place<Stage3>,
      &place<Stage4>,
      &place<Stage5>,
      &place<Stage6>,
      &place<Stage7>,
      &place<Stage8>,
      &place<Stage9>,
      &place<Stage10>,
      &place<Stage11>,
      &place<Stage12>,
      &place<Stage13>,
      &place<Stage14>,
      &place<Stage15>,
      &place<Stage16>,
      &place<Stage17>,
      &place<Stage18>,
      &place<Stage19>,
      &place<Stage20>,
      &place<Stage21>,
      &place<Stage22>,
      &place<Stage23>,
      &place<Stage24>,
      &place<Stage25>,
      &place<Stage26>,
      &place<Stage27>,
      &place<Stage28>,
      &place<Stage29>,
      &place<Stage30>,
      &place<Stage31>,
      &place<Stage32>,
      &place<Stage33>,
      &place<Stage34>,
      &place<Stage35>,
      &place<Stage36>,
  };
  // The range is tested before the cast, since chapter 0 would become a huge unsigned index.
  if (chapter >= 1 && chapter <= 36) kControllers[static_cast<std::size_t>(chapter - 1)](p, x, y);
}

ScreenDef stage_screen(int chapter) {
  ScreenDef s;
  s.name = stage_screen_name(chapter);
  // The chapter is captured by value because the layout can run after this function has returned.
  s.layout = [chapter](Placements& p) {
    place_stage_controller(p, chapter);
    place_battle_entities(p);
  };
  s.background = battle_field(chapter);
  return s;
}

}  // namespace vm::waves
