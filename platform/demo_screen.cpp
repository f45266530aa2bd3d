/*
 * Builds a sample screen from four emoji creatures, a set of labels and a steady source of
 * effects. add_demo_screen first puts the creature pictures into the game's book, then hands the
 * world a screen whose layout and background are lambdas. The pictures have to be in the book
 * before a layout runs, because each creature looks its picture up there by name. After that the
 * entities live through their own handlers; creatures and spark source both add to the world's
 * effects and otherwise do not touch each other.
 */
#include "platform/demo_screen.h"

#include <array>
#include <cmath>

#include "platform/draw.h"
#include "platform/picture_book.h"
#include "platform/services.h"
#include "platform/world.h"

namespace vm {

namespace {

struct Critter {
  const char* name;
  const char* glyph;
  Color aura;
};

constexpr std::array<Critter, 4> kCritters = {{
    {"demo_dragon", "🐉", {90, 200, 120, 255}},
    {"demo_ogre", "👹", {220, 80, 70, 255}},
    {"demo_wizard", "🧙", {90, 120, 230, 255}},
    {"demo_mushroom", "🍄", {230, 170, 60, 255}},
}};

// A walking critter: four frames of a bob and sway.
class DemoCritter final : public Kind<DemoCritter> {
 public:
  static constexpr std::string_view kName = "DemoCritter";
  static constexpr int kDepth = 10;
  void on_create() override { anim_speed = 0.15; }
  // Movement comes from the speed set in the layout; this only wraps the creature from the bottom
  // back to y = 300, keeping its column and speed.
  void on_update() override {
    if (y > 1180) y = 300;
  }
  // The ring works without services, so only the sound depends on the has_services() check.
  void on_press(double, double) override {
    world().effects().add(EffectKind::Ring, EffectSize::Medium, x, y, {255, 255, 255, 255}, true);
    if (world().has_services()) world().services().audio().play("demo_tap");
  }
  void on_draw(Draw& d) override {
    d.ellipse(x, y + 46, 40, 12, kBlack, 0.35);  // ground shadow
    draw_self(d);
  }
};

// Titles and a line in each language.
class DemoLabel final : public Kind<DemoLabel> {
 public:
  static constexpr std::string_view kName = "DemoLabel";
  void on_draw(Draw& d) override {
    TextStyle title;
    title.font = FontRole::Title;
    title.color = {255, 236, 160, 255};
    title.gradient_to = Color{230, 140, 40, 255};
    title.halign = HAlign::Center;
    d.text(360, 60, "Vellmarch", title);
    TextStyle line;
    line.font = FontRole::Headline;
    line.halign = HAlign::Center;
    d.text(360, 190, "벨마치의 수호자 코빈#The nexus must stand", line);
    TextStyle small;
    small.halign = HAlign::Center;
    small.color = {200, 230, 230, 255};
    d.text(360, 1230, "탭하여 시작 · tap a creature", small);
    // The sine keeps the fraction between 0.05 and 0.65, so the bar is never empty or full; one
    // swing takes about 126 frames.
    d.health_bar({220, 1150, 500, 1170}, 0.35 + 0.3 * std::sin(world().frame() / 20.0),
                 {255, 0, 0, 255}, {0, 128, 0, 255});
  }
};

// Sets off the three effects in turn, in all three sizes.
class DemoSparks final : public Kind<DemoSparks> {
 public:
  static constexpr std::string_view kName = "DemoSparks";
  int n = 0;
  void on_create() override { set_timer(0, 1); }
  void on_timer(int) override {
    static constexpr std::array<EffectKind, 3> kinds = {EffectKind::Explosion, EffectKind::Ring,
                                                        EffectKind::Smoke};
    static constexpr std::array<EffectSize, 3> sizes = {EffectSize::Small, EffectSize::Medium,
                                                        EffectSize::Large};
    static constexpr std::array<Color, 3> colours = {
        Color{255, 180, 60, 255}, Color{120, 220, 255, 255}, Color{200, 200, 200, 255}};
    // The kind changes on every shot and the size on every third, so nine shots cover all pairs: n
    // = 4 gives i = 1, j = 1, a medium ring at (360, 1000).
    int i = n % 3, j = (n / 3) % 3;
    // Smoke (i = 2) goes beneath the entities, the other two above them.
    world().effects().add(kinds[i], sizes[j], 150.0 + 210 * i, 980.0 + 20 * j, colours[i], i != 2);
    ++n;
    set_timer(0, 4);
  }
};

void paint_critter(Draw& d, const Critter& c, int frame) {
  // Frames 0 to 3 give a bob of 0, 4, 0 and -4 pixels, so frame 3 leads smoothly back into frame
  // 0.
  double bob = std::sin(frame * 3.14159265 / 2.0) * 4;
  double sway = (frame % 2 == 0 ? -1 : 1) * 3;
  d.circle(48, 52 + bob, 40, c.aura, 0.45);
  // Four faint black copies, shifted 2 pixels to each corner, form a soft outline; they must come
  // before the coloured glyph, which covers their middle.
  for (int k = 0; k < 4; ++k)
    d.glyph(c.glyph, 48 + (k % 2 ? 2 : -2), 48 + bob + (k < 2 ? 2 : -2), 70, sway, kBlack, 0.25);
  d.glyph(c.glyph, 48, 48 + bob, 70, sway);
}

}  // namespace

void add_demo_pictures(PictureBook& book) {
  for (const Critter& c : kCritters) {
    PictureDef d;
    d.name = c.name;
    d.frames = 4;
    d.width = 96;
    d.height = 104;
    // The origin is the middle of the 96 x 104 frame, the point paint_critter draws around. At
    // scale 1 the box reaches 36 pixels to either side of the entity, 42 up and 44 down.
    d.origin_x = 48;
    d.origin_y = 52;
    d.box = {12, 10, 84, 96};
    d.paint = [c](Draw& draw, int frame) { paint_critter(draw, c, frame); };
    book.add(std::move(d));
  }
}

void add_demo_screen(World& world) {
  add_demo_pictures(PictureBook::game());
  ScreenDef s;
  s.name = std::string(kDemoScreen);
  s.layout = [](Placements& p) {
    p.add<DemoLabel>(0, 0);
    for (std::size_t i = 0; i < kCritters.size(); ++i) {
      // Creatures stand on a diagonal and fall at different speeds: i = 2 starts at (440, 560) and
      // moves 2 pixels per frame.
      p.add<DemoCritter>(120.0 + 160 * static_cast<double>(i), 380.0 + 90 * static_cast<double>(i),
                         [i](DemoCritter& c) {
                           c.show(kCritters[i].name, 0.15);
                           // Has to follow show(), which sets the frame to 0 when the picture
                           // changes; the offset keeps the four from bobbing in step.
                           c.frame = static_cast<double>(i);
                           c.set_vspeed(1.0 + 0.5 * static_cast<double>(i));
                         });
    }
    p.add<DemoSparks>(0, 0);
  };
  s.background = [](Draw& d) {
    d.gradient_rect({0, 0, 720, 1280}, {18, 52, 58, 255}, {40, 92, 60, 255});
    d.fill_rect({300, 260, 420, 1280}, {150, 120, 80, 255}, 0.35);  // the path
  };
  world.add_screen(std::move(s));
}

}  // namespace vm
