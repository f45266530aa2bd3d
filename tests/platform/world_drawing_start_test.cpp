// The drawing-start hook runs once a frame, after every update and before the first draw
// handler, so what an update takes from the canvas is still the last frame drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/draw.h"
#include "platform/world.h"

namespace vm {
namespace {

std::vector<std::string>& journal() {
  static std::vector<std::string> j;
  return j;
}

class Diarist final : public Kind<Diarist> {
 public:
  static constexpr std::string_view kName = "DrawingStartDiarist";
  void on_update() override { journal().push_back("update"); }
  void on_draw(Draw&) override { journal().push_back("draw"); }
};

TEST(WorldDrawingStart, RunsBetweenTheUpdatesAndTheDrawingOfEveryFrame) {
  journal().clear();
  World world;
  world.add_screen({"S", [](Placements& p) {
                      p.add<Diarist>(0, 0);
                      p.add<Diarist>(0, 0);
                    }});
  world.open_screen("S");
  world.set_drawing_start([] { journal().push_back("start"); });
  world.step();
  world.step();
  EXPECT_EQ(journal(), (std::vector<std::string>{"update", "update", "start", "draw", "draw", "update", "update",
                                                 "start", "draw", "draw"}));
}

}  // namespace
}  // namespace vm
