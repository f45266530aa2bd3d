/*
 * Builds a screen definition from a name, a dark gradient and a single note entity that does both
 * the drawing and the input. The caller's name goes only into the definition.
 */
#include "game/placeholder_screen.h"

#include "platform/draw.h"

namespace vm {

namespace {

class PlaceholderNote final : public Kind<PlaceholderNote> {
 public:
  static constexpr std::string_view kName = "PlaceholderNote";
  void on_release_anywhere(double, double) override { world().next_screen(); }
  void on_back_key() override { world().previous_screen(); }
  void on_draw(Draw& d) override {
    TextStyle head;
    head.font = FontRole::Headline;
    head.halign = HAlign::Center;
    // The heading is asked from the world at each draw, so one note kind serves every placeholder
    // without being told its name.
    d.text(360, 520, world().screen(), head);
    TextStyle note;
    note.halign = HAlign::Center;
    note.color = {200, 220, 220, 255};
    d.text(360, 600, "This screen is not built yet.#Tap to go on.", note);
  }
};

}  // namespace

ScreenDef placeholder_screen(const std::string& name) {
  ScreenDef s;
  s.name = name;
  s.layout = [](Placements& p) { p.add<PlaceholderNote>(0, 0); };
  s.background = [](Draw& d) { d.gradient_rect({0, 0, 720, 1280}, {20, 35, 38, 255}, {10, 20, 24, 255}); };
  return s;
}

}  // namespace vm
