// One battle frame on the headless canvas: a painted field, 200 sprites of a few painted
// pictures (monsters walking, their shadows, shots turned along their flight), health bars,
// damage figures and the display's labels, some of them changing every frame, and a few
// effects. The pictures are painted before timing starts, as they are after a battle's
// first frames.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/effects.h"
#include "platform/paint_kit.h"
#include "platform/picture_book.h"
#include "platform/sdl_canvas.h"

namespace vm {
namespace {

PictureDef figure(const std::string& name, const char* glyph, Color plate) {
  PictureDef p;
  p.name = name;
  p.frames = 4;
  p.width = p.height = 110;
  p.origin_x = 55;
  p.origin_y = 100;
  p.box = {20, 20, 90, 100};
  p.paint = [glyph, plate](Draw& d, int frame) {
    paint::FigureStyle style;
    style.plate = plate;
    paint::emoji_figure(d, glyph, {0, 0, 110, 110}, {paint::PoseKind::Walk, frame, 4}, style);
  };
  return p;
}

PictureDef field() {
  PictureDef p;
  p.name = "field";
  p.width = 720;
  p.height = 1280;
  p.box = {0, 0, 720, 1280};
  p.paint = [](Draw& d, int) {
    d.gradient_rect({0, 0, 720, 1280}, {70, 130, 60, 255}, {30, 80, 40, 255});
    d.gradient_rect({250, 0, 470, 1280}, {150, 120, 80, 255}, {120, 95, 60, 255});
    for (int i = 0; i < 40; ++i)
      d.glyph(i % 3 ? "🌲" : "🪨", (i * 137) % 720, (i * 311) % 1280, 40 + (i % 4) * 10);
  };
  return p;
}

PictureDef shot() {
  PictureDef p;
  p.name = "shot";
  p.width = 40;
  p.height = 16;
  p.origin_x = 20;
  p.origin_y = 8;
  p.box = {0, 0, 40, 16};
  p.paint = [](Draw& d, int) {
    d.ellipse(20, 8, 19, 7, {255, 220, 80, 255});
    d.ellipse(24, 8, 10, 4, kWhite);
  };
  return p;
}

void BM_BattleFrame(benchmark::State& state) {
  auto canvas = SdlCanvas::headless();
  if (!canvas) {
    state.SkipWithError("no canvas");
    return;
  }
  PictureBook book;
  const PictureDef& shadow = paint::add_shadow_picture(book);
  const PictureDef& ground = book.add(field());
  const PictureDef& bullet = book.add(shot());
  std::vector<const PictureDef*> monsters = {
      &book.add(figure("wolf", "🐺", {200, 60, 60, 255})),
      &book.add(figure("slime", "🦠", {60, 200, 90, 255})),
      &book.add(figure("bat", "🦇", {120, 60, 200, 255})),
      &book.add(figure("skull", "💀", {220, 220, 220, 255})),
  };
  Effects effects;
  Draw& d = canvas->draw();
  TextStyle figure_style = paint::label_style(FontRole::Number, {255, 230, 80, 255});
  TextStyle hud = paint::label_style(FontRole::Gauge, kWhite, HAlign::Center, VAlign::Top);
  constexpr int kMonsters = 70;  // each a shadow and a figure: 140 sprites
  constexpr int kShots = 59;     // with the field, 200 sprites in all

  long frame = 0;
  auto draw_frame = [&] {
    canvas->begin_frame();
    d.sprite(ground, 0, 0, 0);
    if (frame % 10 == 0)
      effects.add(EffectKind::Explosion, EffectSize::Small, 200 + frame % 300, 400,
                  {255, 128, 0, 255}, false);
    effects.advance();
    effects.draw(d, false);
    for (int i = 0; i < kMonsters; ++i) {
      double x = 60 + (i * 97) % 600, y = 80 + (i * 53 + frame * 2) % 1000;
      const PictureDef& m = *monsters[static_cast<std::size_t>(i) % monsters.size()];
      d.sprite(shadow, 0, x, y, 0.8, 0.8, 0, kWhite, 0.5);
      d.sprite(m, static_cast<int>(frame / 4 + i), x, y, i % 5 == 0 ? -1 : 1, 1);
      d.health_bar({x - 35, y - 110, x + 35, y - 102}, (i % 10) / 10.0, {255, 0, 0, 255},
                   {0, 128, 0, 255});
    }
    for (int i = 0; i < kShots; ++i)
      d.sprite(bullet, 0, 100 + (i * 61) % 520, 1100 - (i * 37 + frame * 9) % 900, 1, 1,
               60 + i * 2);
    for (int i = 0; i < 30; ++i)  // damage figures; a few new ones every frame
      d.text(80 + (i * 71) % 560, 200 + (i * 131) % 800, std::to_string(100 + (i + frame / 8) % 40),
             figure_style);
    d.text(430, 52, std::to_string(1100 - frame % 50) + " / 1100", hud);
    d.text(430, 80, std::to_string(frame % 300) + " / 300", hud);
    d.text(322, 8, std::to_string(12000 + frame), hud);
    d.text(360, 440, "STAGE 3-7", paint::label_style(FontRole::Large));
    effects.draw(d, true);
    canvas->present();
    ++frame;
  };
  for (int i = 0; i < 8; ++i) draw_frame();  // paints every picture frame
  for (auto _ : state) draw_frame();
  state.counters["sprites"] = 1 + 2 * kMonsters + kShots;
  state.counters["calls/frame"] = static_cast<double>(d.calls()) / static_cast<double>(frame);
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vm

