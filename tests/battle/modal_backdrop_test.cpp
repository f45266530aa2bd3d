// Every modal panel of the game opens over the same dimmed screen: the stage result, the pause
// panel, the help panel, the quit, social and backup dialogs and every shop and cap dialog
// draw what lies behind them darkened by kModalDim. Each is opened here, on the headless
// canvas, over a screen painted one known colour, and the canvas is read where no board lies.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "battle/clear.h"
#include "battle/dialog_backdrop.h"
#include "battle/ques_save.h"
#include "battle/stop_box.h"
#include "frontend/help.h"
#include "frontend/quit_dialog.h"
#include "frontend/social_dialog.h"
#include "platform/sdl_canvas.h"
#include "shop/craft_dialog.h"
#include "shop/elixir_dialog.h"
#include "shop/level_caps.h"
#include "shop/mimbo.h"
#include "shop/reset_dialog.h"
#include "shop/reward_ads.h"
#include "shop/skin_dialog.h"
#include "shop/spell_dialog.h"
#include "shop/zek_dialog.h"
#include "tests/platform/canvas_probe.h"
#include "tests/support/game_fixture.h"

namespace vm {
namespace {

constexpr Color kWall{200, 160, 80, 255};

class ModalBackdrop : public GameFixture {
 protected:
  ModalBackdrop() : canvas(SdlCanvas::headless()) {
    ScreenDef wall;
    wall.name = "WallScreen";
    wall.background = [](Draw& d) { d.fill_rect({0, 0, 720, 1280}, kWall); };
    world.add_screen(std::move(wall));
    world.set_canvas(&canvas->sdl_draw());
    world.open_screen("WallScreen");
  }
  void draw_frames(int n) {
    for (int i = 0; i < n; ++i) world.step(&canvas->sdl_draw());
  }

  std::unique_ptr<SdlCanvas> canvas;
};

Color dimmed(Color c) { return blend(c, kBlack, kModalDim); }

TEST_F(ModalBackdrop, EveryModalPanelDimsTheScreenBehindItAlike) {
  struct Case {
    const char* panel;
    std::function<void(World&)> open;
    Color behind = kWall;  // what the panel covers before it dims it
  };
  const Case cases[] = {
      {"stage result, won", [](World& w) { game_state(w).clear = 1; w.create<Clear>(0, 0); }},
      {"stage result, lost", [](World& w) { game_state(w).clear = 2; w.create<Clear>(0, 0); }},
      {"pause panel", [](World& w) { w.create<StopBox>(0, 0); }},
      {"help panel", [](World& w) { w.create<Help>(0, 0); }},
      {"quit dialog", [](World& w) { w.create<Gameend>(360, 560); }},
      {"social question", [](World& w) { w.create<QuesHome>(360, 560); }},
      {"backup dialog", [](World& w) { w.create<QuesSave>(360, 640); }},
      {"stat reset", [](World& w) { w.create<ResetBox>(360, 560); }},
      {"elixir purchase", [](World& w) { w.create<QuesPos>(360, 640); }},
      {"spell purchase", [](World& w) { w.create<QuesSpell>(360, 640); }},
      {"Zek purchase", [](World& w) { w.create<QuesZek>(360, 640); }},
      {"crafting", [](World& w) { w.create<QuesMate>(360, 640); }},
      {"skin", [](World& w) { w.create<Ques>(360, 640); }},
      {"level cap", [](World& w) { w.create<QuesFire>(360, 640); }},
      {"Mimbo's box", [](World& w) { w.create<MateBox>(360, 560); }},
      // The advert's reward box takes no still picture: its plain backdrop is what it dims.
      {"advert reward", [](World& w) { w.create<ShopBox>(360, 560); }, {20, 35, 38, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    world.open_screen("WallScreen");
    draw_frames(1);
    {
      test::CanvasProbe before(*canvas);
      ASSERT_TRUE(test::near(before.at(20, 1260), kWall, 0)) << before.at(20, 1260);
    }
    c.open(world);
    draw_frames(2);
    test::CanvasProbe after(*canvas);
    // Two corners and the two sides of the canvas, outside every board.
    for (Point p : {Point{20, 1260}, Point{700, 20}, Point{8, 640}, Point{712, 900}})
      EXPECT_TRUE(test::near(after.at(static_cast<int>(p.x), static_cast<int>(p.y)), dimmed(c.behind), 3))
          << "at " << p.x << ", " << p.y << ": " << after.at(static_cast<int>(p.x), static_cast<int>(p.y))
          << ", not " << dimmed(c.behind);
  }
}

TEST_F(ModalBackdrop, ALostStillPictureIsDimmedLikeTheScreenItStandsFor) {
  world.set_canvas(nullptr);  // no still picture can be taken
  draw_frames(1);
  world.create<StopBox>(0, 0);
  draw_frames(1);
  test::CanvasProbe after(*canvas);
  EXPECT_TRUE(test::near(after.at(20, 1000), dimmed({20, 35, 38, 255}), 2)) << after.at(20, 1000);
}

}  // namespace
}  // namespace vm
