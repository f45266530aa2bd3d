/*
 * Drives a guarded button through press and release events in a bare World, one event to a step,
 * and checks when it acts, how it looks while held and that it ends disarmed. A last test draws a
 * dialog backdrop in a world without a canvas.
 */
#include "battle/guarded_button.h"

#include <gtest/gtest.h>

#include "battle/dialog_backdrop.h"
#include "platform/draw.h"
#include "platform/picture_book.h"
#include "platform/world.h"

namespace vm {
namespace {

// A static, because each button keeps a pointer to it. With the origin at its centre, a button at
// (100, 100) spans 50 to 150 both ways, so the releases at 400 and 600 miss it.
const PictureDef& strip() {
  static PictureDef d = [] {
    PictureDef p;
    p.name = "test_strip";
    p.frames = 6;
    p.width = p.height = 100;
    p.origin_x = p.origin_y = 50;
    p.box = {0, 0, 100, 100};
    return p;
  }();
  return d;
}

// Counts the two hooks separately, so a press that never leads to an action can be told from one
// that does.
class TestButton final : public Kind<TestButton, GuardedButton> {
 public:
  static constexpr std::string_view kName = "TestButton";
  int acts = 0, presses = 0;
  void on_create() override {
    picture = &strip();
    set_face(2);
    pressed_face = 3;
  }
  void pressed() override { ++presses; }
  void act() override { ++acts; }
};

TEST(GuardedButton, ActsOnlyOnAnArmedReleaseOverIt) {
  using T = InputEvent::Type;
  struct Case {
    const char* name;
    std::vector<InputEvent> events;
    int acts;
  } cases[] = {
      {"press and release on it", {{T::Press, 100, 100}, {T::Release, 100, 100}}, 1},
      {"release without press", {{T::Release, 100, 100}}, 0},
      {"press on it, release elsewhere", {{T::Press, 100, 100}, {T::Release, 400, 400}}, 0},
      {"press elsewhere, release on it", {{T::Press, 400, 400}, {T::Release, 100, 100}}, 0},
      {"second release after acting", {{T::Press, 100, 100}, {T::Release, 100, 100}, {T::Release, 100, 100}}, 1},
      {"disarmed by a release elsewhere", {{T::Press, 100, 100}, {T::Release, 400, 400}, {T::Release, 100, 100}}, 0},
  };
  for (const Case& c : cases) {
    World world;
    TestButton* b = world.create<TestButton>(100, 100);
    // Stepping after each event puts press and release in different frames, so the armed state has
    // to last between steps.
    for (const InputEvent& e : c.events) {
      world.push_input(e);
      world.step();
    }
    EXPECT_EQ(b->acts, c.acts) << c.name;
    EXPECT_FALSE(b->armed) << c.name;
  }
}

TEST(GuardedButton, PressedLookShrinksAThirdTowardNineTenthsAndReleaseRestoresIt) {
  World world;
  TestButton* b = world.create<TestButton>(100, 100);
  world.push_input({InputEvent::Type::Press, 100, 100});
  world.step();
  EXPECT_EQ(b->frame_index(), 3);
  EXPECT_DOUBLE_EQ(b->xscale, 1 - 0.1 / 3);  // 29/30
  EXPECT_EQ(b->presses, 1);
  // Released off the button, so the look must come back even though nothing is acted on.
  world.push_input({InputEvent::Type::Release, 600, 600});
  world.step();
  EXPECT_EQ(b->frame_index(), 2);
  EXPECT_EQ(b->xscale, 1);
  EXPECT_EQ(b->yscale, 1);
}

TEST(DialogBackdrop, DrawsTheFallbackRectangleWhenThereIsNoStill) {
  World world;  // no canvas: no still picture
  world.create<DialogBackdrop>(360, 560);
  NullDraw draw;
  world.step(&draw);
  EXPECT_GT(draw.calls(), 0);  // the rectangle
}

}  // namespace
}  // namespace vm
