#include "frontend/start_screens.h"

#include "frontend/ad_start.h"
#include "frontend/front_art.h"
#include "frontend/scene.h"
#include "frontend/title.h"
#include "game/screens.h"
#include "platform/draw.h"
#include "state/global1.h"

namespace vm {

ScreenDef legal_screen() {
  ScreenDef s;
  s.name = kLegalScreen;
  s.layout = [](Placements& p) { p.add<AdStart>(360, 800); };
  s.background = [](Draw& d) {
    d.gradient_rect({0, 0, 720, 1280}, {10, 20, 24, 255}, {2, 6, 8, 255});
    front_art::nexus(d, 360, 470, 150, 0.8);
  };
  return s;
}

ScreenDef title_screen() {
  ScreenDef s;
  s.name = kTitleScreen;
  s.layout = [](Placements& p) {
    p.add<Main>(360, 640);
    p.add<Tap>(0, 0);
  };
  return s;
}

ScreenDef prologue_screen() {
  ScreenDef s;
  s.name = kPrologueScreen;
  // The boot entity first: it fills the game state before anything reads it, and a returning
  // player leaves before the story page is placed.
  s.layout = [](Placements& p) {
    p.add<Global1>(0, 0);
    p.add<Scene>(360, 640);
  };
  s.background = [](Draw& d) { d.fill_rect({0, 0, 720, 1280}, kBlack); };
  return s;
}

}  // namespace vm
