#include "frontend/home_scene.h"

#include <algorithm>

#include "frontend/front_art.h"
#include "game/character_looks.h"
#include "platform/draw.h"
#include "platform/paint_kit.h"
#include "platform/picture_book.h"
#include "state/game_state.h"

namespace vm {

namespace {

using namespace front_art;

constexpr double kW = 690, kH = 400;  // the band, painted at full size so it draws unscaled
constexpr int kLands = static_cast<int>(Land::Dawn) + 1;

void paint_scene(Draw& d, int frame) {
  const Land which = static_cast<Land>(std::clamp(frame, 0, kLands - 1));
  land(d, which, {0, 0, kW, kH}, 40 + frame);
  // Evening light on the land, the sky darkest at the top, so that the friends and the
  // nexus's glow stand out and the texts over the scene read.
  d.fill_rect({0, 0, kW, kH}, {6, 12, 14, 255}, 0.3);
  for (int i = 0; i < 10; ++i) {
    const double y = kH * 0.05 * i;
    d.fill_rect({0, y, kW, y + kH * 0.05}, {6, 12, 14, 255}, 0.5 * (1 - i / 10.0));
  }
  // The three friends at the nexus, in their classic looks, as the welcome text tells. They
  // stand to the sides of the road, clear of the hint line drawn over its middle.
  nexus(d, kW / 2, kH * 0.52, 108, 1.2);
  d.ellipse(124, kH - 12, 108, 14, kBlack, 0.3);
  d.ellipse(kW - 88, kH - 12, 60, 12, kBlack, 0.3);
  figure(d, character_look(Character::Quessa, 0).glyph, 68, kH - 16, 88);
  figure(d, character_look(Character::Kobbin, 0).glyph, 164, kH - 4, 116);
  figure(d, character_look(Character::Pelloc, 0).glyph, kW - 88, kH - 8, 96, true);
  // A soft frame, as the panels have.
  d.round_rect({0, 0, kW, kH}, 12, {110, 170, 168, 255}, 0.35, true);
}

}  // namespace

void add_home_scene_picture(PictureBook& book) {
  PictureDef p;
  p.name = kHomeScenePicture;
  p.frames = kLands;
  p.width = static_cast<int>(kW);
  p.height = static_cast<int>(kH);
  p.box = {0, 0, kW, kH};
  p.paint = paint_scene;
  book.add(std::move(p));
}

int home_scene_frame(const GameState& gs) {
  if (gs.stg[351] >= 1) return static_cast<int>(Land::Dawn);
  int chapter = 1;
  while (chapter < 35 && gs.stg[static_cast<std::size_t>(10 * chapter)] >= 1) ++chapter;
  return static_cast<int>(land_of_chapter(chapter));
}

void draw_home_scene(Draw& d, const GameState& gs) {
  d.sprite(PictureBook::game().get(kHomeScenePicture), home_scene_frame(gs), 15, kHomeSceneTop);
}

}  // namespace vm
