/*
 * Exercises the notice popup by stepping a World, or by calling the popup's on_draw directly, with
 * Draw classes that record what reaches them. A request goes through show_message, and the number
 * it leaves in the game state's message field selects the text at draw time. Changing that number
 * therefore changes what a popup already on screen shows. A popup that expires sets the number
 * back to 0, even if a later request had set it. The last test measures with real fonts to check
 * that every notice fits the canvas.
 */
#include "state/message.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/draw.h"
#include "platform/sdl_canvas.h"
#include "platform/world.h"
#include "state/game_access.h"

namespace vm {
namespace {

// Counts the texts drawn in a frame.
class TextCounter final : public NullDraw {
 public:
  int texts = 0;
  std::string last;
  void text(double, double, std::string_view s, const TextStyle&) override {
    ++texts;
    last = std::string(s);
  }
};

// Requests a notice in its update on the frame its `at` names.
class Requester final : public Kind<Requester> {
 public:
  static constexpr std::string_view kName = "TestRequester";
  std::uint64_t at = 1;
  int number = 3;
  // The request comes from inside an update, so the popup has to be drawn in that same frame to
  // reach 45 frames in all.
  void on_update() override {
    if (world().frame() == at) show_message(world(), number);
  }
};

TEST(MessagePopup, ShowsFromTheRequestFrameFor45FramesThenClearsTheNumber) {
  World world;
  world.create<Requester>(0, 0);
  int shown = 0;
  // Runs 15 frames past the expected end, so a popup that stays too long raises the count above
  // 45.
  for (int f = 0; f < 60; ++f) {
    // A new counter for each frame, so texts holds that frame's draws alone.
    TextCounter draw;
    world.step(&draw);
    if (draw.texts > 0) {
      ++shown;
      EXPECT_EQ(draw.last, "There is not enough gold.");
    }
  }
  EXPECT_EQ(shown, 45);  // frames 1 to 45
  EXPECT_EQ(game_state(world).message, 0);
  EXPECT_EQ(world.count<Message>(), 0);
}

TEST(MessagePopup, ALaterRequestSwitchesTheTextAndTheFirstExpiryBlanksIt) {
  World world;
  // Requested before the first step, unlike in the test above, so frame 45 is already blank and
  // the text shows for 44 frames.
  show_message(world, 3);
  std::vector<std::string> drawn;
  for (int f = 1; f <= 80; ++f) {
    // Entry f - 1 of drawn belongs to frame f, so the new text is expected from drawn[30].
    if (f == 31) show_message(world, 5);
    TextCounter draw;
    world.step(&draw);
    drawn.push_back(draw.texts ? draw.last : "");
  }
  EXPECT_EQ(drawn[29], "There is not enough gold.");
  EXPECT_EQ(drawn[30], "There is not enough Zek.");
  EXPECT_EQ(drawn[43], "There is not enough Zek.");
  EXPECT_EQ(drawn[44], "");  // the first popup expired on frame 45 and cleared the number
  // Frame 80 is more than 45 frames after the second request, so nothing from either request may
  // be left.
  EXPECT_EQ(world.count<Message>(), 0);
}

// Draws every text with its place and style.
class TextRecorder final : public NullDraw {
 public:
  struct Text {
    double x, y;
    std::string s;
    TextStyle style;
  };
  std::vector<Text> texts;
  void text(double x, double y, std::string_view s, const TextStyle& st) override {
    // The text arrives as a view, so a copy is kept for the checks made after the call.
    texts.push_back({x, y, std::string(s), st});
  }
};

TEST(MessagePopup, DrawsTheNoticeCentredOnTheMiddleWithItsTopAtTheNoticesHeight) {
  struct Case {
    int number;
    const char* text;
    Color colour;
    double y;
  } cases[] = {
      {3, "There is not enough gold.", {255, 255, 0, 255}, 1100},
      {10, "There is not enough Mana.", {0, 0, 255, 255}, 850},
      {14, "Please clear the previous stage.", {255, 0, 0, 255}, 800},
      {15, "Please clear the previous stage.", {255, 0, 0, 255}, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    World world;
    show_message(world, c.number);
    TextRecorder draw;
    // Drawn without a step: the text, place and colour come from the number alone, not from
    // elapsed frames.
    world.first<Message>()->on_draw(draw);
    ASSERT_EQ(draw.texts.size(), 1u);
    const auto& t = draw.texts[0];
    EXPECT_EQ(t.s, c.text);
    EXPECT_DOUBLE_EQ(t.x, 360);
    EXPECT_DOUBLE_EQ(t.y, c.y);
    EXPECT_EQ(t.style.halign, HAlign::Center);
    EXPECT_EQ(t.style.valign, VAlign::Top);
    EXPECT_EQ(t.style.color, c.colour);
  }
  World world;
  show_message(world, 3);
  // No notice, one past the last number and a negative one must all draw nothing, although the
  // popup still exists.
  for (double other : {0.0, 20.0, -1.0}) {
    game_state(world).message = other;
    TextRecorder draw;
    world.first<Message>()->on_draw(draw);
    EXPECT_TRUE(draw.texts.empty()) << other;
  }
}

// Records texts and filled rounded boxes in drawing order.
class LayerRecorder final : public NullDraw {
 public:
  struct Op {
    bool is_text;
    Rect box;
    double alpha;
    std::string s;
    TextStyle style;
    double x, y;
  };
  std::vector<Op> ops;
  // Outlines are left out, since only a filled box can hide what lies beneath the text.
  void round_rect(const Rect& r, double, Color, double a, bool outline_only) override {
    if (!outline_only) ops.push_back({false, r, a, "", {}, 0, 0});
  }
  void text(double x, double y, std::string_view s, const TextStyle& st) override {
    ops.push_back({true, {}, 1, std::string(s), st, x, y});
  }
};

// A notice lands on whatever the screen holds at its height (the battle's tutorial line sits
// where notice 14 does): a dark strip under the whole text keeps it legible.
TEST(MessagePopup, EachNoticeSitsOnADarkStripThatCoversItsText) {
  for (int number : {1, 10, 13, 14, 19}) {
    SCOPED_TRACE(number);
    World world;
    show_message(world, number);
    LayerRecorder draw;
    world.first<Message>()->on_draw(draw);
    ASSERT_EQ(draw.ops.size(), 2u);
    const auto& strip = draw.ops[0];
    const auto& text = draw.ops[1];
    ASSERT_FALSE(strip.is_text) << "the strip goes down first";
    ASSERT_TRUE(text.is_text);
    // The text is centred on x with its top at y, so it reaches half its width to each side and
    // its full height downwards.
    const Size size = draw.text_size(text.s, text.style);
    EXPECT_LE(strip.box.x1, text.x - size.w / 2);
    EXPECT_GE(strip.box.x2, text.x + size.w / 2);
    EXPECT_LE(strip.box.y1, text.y);
    EXPECT_GE(strip.box.y2, text.y + size.h);
    EXPECT_GE(strip.alpha, 0.7) << "dark enough to hide what lies beneath";
  }
}

// Measured with the real fonts: the longest notices (19 nearly spans the canvas) stay on it,
// strip and all.
TEST(MessagePopup, EveryNoticeAndItsStripStayOnTheCanvas) {
  auto canvas = SdlCanvas::headless();
  ASSERT_NE(canvas, nullptr);
  for (int number = 1; number <= 19; ++number) {
    SCOPED_TRACE(number);
    World world;
    show_message(world, number);
    struct Measuring final : public NullDraw {
      explicit Measuring(Draw& real) : real(real) {}
      Draw& real;
      std::vector<Rect> strips, texts;
      // Outlined boxes are recorded as well, so the check for a single strip also rules out an
      // extra frame around it.
      void round_rect(const Rect& r, double, Color, double, bool) override { strips.push_back(r); }
      void text(double x, double y, std::string_view s, const TextStyle& st) override {
        const Size size = real.text_size(s, st);
        texts.push_back({x - size.w / 2, y, x + size.w / 2, y + size.h});
      }
      // Passes measuring on to the real canvas, so a strip sized through this object uses the same
      // font metrics as the check.
      Size text_size(std::string_view s, const TextStyle& st) override { return real.text_size(s, st); }
    } draw(canvas->draw());
    world.first<Message>()->on_draw(draw);
    ASSERT_EQ(draw.texts.size(), 1u);
    ASSERT_EQ(draw.strips.size(), 1u);
    for (const Rect& r : {draw.texts[0], draw.strips[0]}) {
      // Only the horizontal edges are checked, against a canvas 720 wide with the text centred on
      // 360.
      EXPECT_GE(r.x1, 0);
      EXPECT_LE(r.x2, 720);
    }
  }
}

}  // namespace
}  // namespace vm
