#include "frontend/home_screen.h"

#include "frontend/backspace.h"
#include "frontend/home.h"
#include "frontend/home_load.h"
#include "frontend/rank.h"
#include "game/screens.h"
#include "platform/draw.h"
#include "shop/point_menu.h"

namespace vm {

ScreenDef home_screen() {
  ScreenDef s;
  s.name = kHomeScreen;
  s.layout = [](Placements& p) {
    p.add<HomeLoad>(0, 0);
    p.add<Rank>(80, 90);
    p.add<Home>(560, 90, [](Home& h) { h.set_face(Home::kSocial); });
    p.add<Home>(660, 90, [](Home& h) { h.set_face(Home::kStore); });
    // The shop between the menu's captions and the two entries, on the screen's axis.
    p.add<PointMenu>(360, 890);
    p.add<Backspace>(0, 0);
  };
  s.background = [](Draw& d) {
    d.gradient_rect({0, 0, 720, 1280}, {18, 40, 44, 255}, {4, 10, 12, 255});
    d.round_rect({8, 20, 712, 150}, 18, {0, 0, 0, 255}, 0.35);
  };
  return s;
}

}  // namespace vm
