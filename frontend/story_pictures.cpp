// Each story page is a scene of the road (the land of its chapter, the heroes, the chapter's
// monsters) over a board with the page's title and lines of story.
#include "frontend/story_pictures.h"

#include <algorithm>
#include <cmath>

#include "frontend/front_art.h"
#include "game/character_looks.h"
#include "frontend/story_pages.h"
#include "platform/draw.h"
#include "platform/paint_kit.h"
#include "platform/picture_book.h"

namespace vm {

namespace {

using namespace front_art;

constexpr double kW = kStoryPictureWidth;
constexpr double kH = kStoryPictureHeight;
// Rectangles are given as left, top, right, bottom. The scene ends at 432 and the board starts at
// 440, so an 8-pixel strip between them shows the page's background fill.
constexpr Rect kScene{0, 0, kW, 432};
constexpr Rect kBoard{10, 440, kW - 10, kH - 10};

// The story's heroes wear their classic looks.
std::string_view classic(Character who) { return character_look(who, 0).glyph; }

// `joined` is cumulative: 0 is Kobbin alone, 1 adds Quessa, 2 adds Pelloc as well. The side
// offsets scale with `size`, so the group keeps its spacing: Pelloc stands 64 away at size 96 and
// about 47 away at size 70. Mirroring swaps the friends' sides as well as turning the figures.
// Kobbin is drawn last so that he overlaps the others.
void heroes(Draw& d, double x, double feet, double size, bool mirror, int joined) {
  // Kobbin in front, the friends who have joined beside him.
  if (joined >= 2)
    figure(d, classic(Character::Pelloc), x + (mirror ? -64 : 64) * size / 96, feet - 6, size * 0.66, mirror);
  if (joined >= 1)
    figure(d, classic(Character::Quessa), x + (mirror ? 58 : -58) * size / 96, feet - 10, size * 0.68, mirror);
  figure(d, classic(Character::Kobbin), x, feet, size, mirror);
}

void board(Draw& d, int page) {
  const story::PageText& t = story::page_text(page);
  paint::panel(d, kBoard, {8, 14, 15, 236});
  TextStyle title = paint::label_style(FontRole::Headline, {250, 240, 100, 255}, HAlign::Center, VAlign::Top);
  // Shrinks the title one step at a time until it fits 300 pixels, the board's 340 less a margin
  // of 20 on each side. It stops at 14 even if the title is still too wide.
  title.size = 20;
  while (title.size > 14 && d.text_size(t.title, title).w > kBoard.width() - 40) --title.size;
  d.text(kW / 2, kBoard.y1 + 14, t.title, title);
  d.line(kBoard.x1 + 40, kBoard.y1 + 46, kBoard.x2 - 40, kBoard.y1 + 46, {174, 147, 83, 255}, 1.5);
  TextStyle body = paint::label_style(FontRole::Story, {232, 226, 210, 255}, HAlign::Center, VAlign::Top);
  body.size = 16;
  d.text(kW / 2, kBoard.y1 + 60, t.body, body);
}

// Both pages of chapter 35 arrive with chapter 35, so the page number, not the chapter, tells them
// apart.
void chapter_scene(Draw& d, int page, int chapter) {
  if (page == story::kChapter35Second) {
    // The lord of the rift wakes above the heroes.
    land(d, Land::Rift, kScene, page);
    d.circle(180, 170, 120, {150, 40, 200, 255}, 0.25);
    chapter_monster(d, 36, 180, 290, 200);
    heroes(d, 180, 424, 70, false, 2);
    return;
  }
  bool rift = page == story::kChapter35First;
  land(d, rift ? Land::Rift : land_of_chapter(chapter), kScene, page);
  // From chapter 17, whose text has the friends raise a tower, one stands on the heroes' side: at
  // 300 on odd chapters, at 60 on even ones.
  if (chapter >= 17) figure(d, kTower, chapter % 2 ? 300 : 60, 300, 74);
  bool left = chapter % 2 == 1;  // the monsters come from the left on odd chapters
  double mx = left ? 112 : 248, hx = left ? 262 : 98;
  // The same monster is drawn three times, from small and high to large and low, so that it seems
  // to come down the road. The farthest goes first, so nearer ones cover it.
  chapter_monster(d, chapter, left ? 160 : 200, 190, 30);
  chapter_monster(d, chapter, left ? 196 : 164, 214, 42);
  chapter_monster(d, chapter, mx, 352, 128);
  int joined = chapter >= 5 ? 2 : 1;  // Quessa joins in chapter 1, Pelloc in chapter 5
  heroes(d, hx, 420, 96, left, joined);
}

void prologue_scene(Draw& d, int page) {
  switch (page) {
    case 0:
      land(d, Land::Meadow, kScene, page);
      figure(d, "🏡", 58, 330, 62);
      figure(d, "🏡", 306, 344, 56, true);
      nexus(d, 180, 270, 118);
      break;
    case 1:
      land(d, Land::Rift, kScene, page);
      // The column grows as it descends: the first monster is at (163, 206) with size 30, the
      // fifth at (231, 310) with size 62.
      for (int c = 1; c <= 5; ++c)
        chapter_monster(d, c, 146 + 17 * c, 180 + 26 * c, 22 + 8 * c);
      nexus(d, 180, 380, 62, 0.35);
      break;
    case 2:
      land(d, Land::Woods, kScene, page);
      figure(d, "🍄", 66, 420, 64);
      figure(d, "🍄", 300, 410, 52, true);
      figure(d, "🎒", 262, 418, 44);
      figure(d, classic(Character::Kobbin), 170, 428, 176);
      break;
    default:
      land(d, Land::Dawn, kScene, page);
      for (int c = 1; c <= 3; ++c) chapter_monster(d, c, 160 + 20 * c, 170 + 8 * c, 20);
      nexus(d, 262, 330, 96);
      figure(d, classic(Character::Kobbin), 118, 420, 110, true);
      break;
  }
}

void ending_scene(Draw& d, int page) {
  switch (page) {
    case 40:
      land(d, Land::Rift, kScene, page);
      chapter_monster(d, 36, 180, 300, 190);
      d.circle(150, 200, 46, {255, 200, 80, 255}, 0.5);
      d.circle(220, 250, 34, {255, 140, 60, 255}, 0.5);
      figure(d, "💥", 146, 228, 58);
      figure(d, "💥", 226, 270, 44);
      heroes(d, 180, 424, 74, false, 2);
      break;
    case 41:
      land(d, Land::Night, kScene, page);
      d.ellipse(180, 150, 70, 10, {170, 60, 220, 255}, 0.5);
      d.ellipse(180, 150, 40, 4, {230, 160, 255, 255}, 0.8);
      heroes(d, 190, 420, 82, true, 2);
      figure(d, "💨", 290, 410, 40);
      break;
    case 42:
      land(d, Land::Meadow, kScene, page);
      figure(d, "🌷", 50, 420, 40);
      figure(d, "🌷", 320, 400, 36);
      heroes(d, 180, 330, 60, false, 2);
      break;
    default:
      land(d, Land::Dawn, kScene, page);
      nexus(d, 180, 236, 128, 1.6);
      figure(d, classic(Character::Kobbin), 120, 424, 92);
      figure(d, "💤", 170, 344, 40);
      figure(d, classic(Character::Quessa), 250, 416, 64, true);
      figure(d, classic(Character::Pelloc), 310, 420, 62, true);
      break;
  }
}

// Paints from back to front, starting with a fill that covers the whole picture. The two tests
// take pages 0 to 3 and 40 to 43, which leaves 4 to 39 for chapter_scene, so the chapter it
// receives is from 1 to 35 and never 0. The frame round the scene follows the scene, or the land
// would cover it.
void paint_page(Draw& d, int page) {
  d.fill_rect({0, 0, kW, kH}, {6, 10, 12, 255});
  if (page <= story::kPrologueLast) prologue_scene(d, page);
  else if (page >= story::kEndingFirst) ending_scene(d, page);
  else chapter_scene(d, page, story::chapter_of_page(page));
  d.round_rect({0, 0, kW, kScene.y2}, 10, {0, 0, 0, 255}, 0.5, true);
  board(d, page);
}

void paint_title(Draw& d) {
  // The last argument is the page number in the other scenes; 99 belongs to no page.
  land(d, Land::Dawn, {0, 0, kW, kH}, 99);
  for (int c = 1; c <= 4; ++c) chapter_monster(d, c, 150 + 14 * c, 236 + 3 * c, 16 + 2 * c);
  nexus(d, 180, 390, 104);
  heroes(d, 176, 560, 110, false, 2);
  TextStyle title = paint::label_style(FontRole::Headline, {255, 240, 170, 255}, HAlign::Center, VAlign::Middle);
  title.size = 66;
  title.gradient_to = Color{226, 150, 50, 255};
  title.outline_color = {40, 20, 10, 230};
  d.text(kW / 2, 96, "Vellmarch", title);
}

// "TAP TO START" on a dark pill, bold and outlined; the title's Tap entity draws it pulsing.
void paint_tap_cue(Draw& d) {
  d.round_rect({34, 12, 446, 88}, 34, {20, 10, 4, 255}, 0.5);
  d.round_rect({34, 12, 446, 88}, 34, {255, 226, 150, 255}, 0.8, true);
  TextStyle tap = paint::label_style(FontRole::Title, {255, 250, 232, 255}, HAlign::Center, VAlign::Middle);
  tap.size = 42;
  tap.outline_color = {46, 22, 6, 255};
  // A thick dark rim: the outlined text stamped round the letters, then the letters twice,
  // a pixel and a half apart, for a heavier stroke than the face has.
  TextStyle rim = tap;
  // The copy is taken before the gradient is set on `tap`, so the rim stays in one dark colour.
  rim.color = tap.outline_color;
  // 0.785398 is a quarter of pi, so the eight stamps lie 45 degrees apart on a circle of radius 3
  // around (240, 50), the middle of the 480 x 100 picture: k = 0 lands at x 243, k = 2 at y 53.
  for (int k = 0; k < 8; ++k) d.text(240 + 3 * std::cos(k * 0.785398), 50 + 3 * std::sin(k * 0.785398), "TAP TO START", rim);
  tap.gradient_to = Color{255, 204, 96, 255};
  d.text(239.25, 50, "TAP TO START", tap);
  d.text(240.75, 50, "TAP TO START", tap);
}

void paint_story_tap(Draw& d) {
  d.round_rect({4, 6, 126, 54}, 22, kBlack, 0.45);
  d.glyph("👆", 34, 30, 34);
  TextStyle st = paint::label_style(FontRole::Headline, {255, 244, 214, 255}, HAlign::Left, VAlign::Middle);
  st.size = 24;
  d.text(58, 30, "tap", st);
}

// Sets everything but the painter, which the caller must assign before adding the picture to the
// book. With the origin at (180, 320), doubling the scale grows the picture evenly around its
// middle to 720 x 1280.
PictureDef half_canvas(const char* name, int frames) {
  PictureDef p;
  p.name = name;
  p.frames = frames;
  p.width = kStoryPictureWidth;
  p.height = kStoryPictureHeight;
  p.origin_x = kW / 2;
  p.origin_y = kH / 2;
  p.box = {0, 0, kW, kH};
  return p;
}

}  // namespace

void add_story_pictures(PictureBook& book) {
  PictureDef pages = half_canvas("story_page", story::kPageCount);
  // The frame is the page number. A frame outside the book is painted as the nearest page, so -1
  // shows page 0 and 44 shows page 43.
  pages.paint = [](Draw& d, int frame) { paint_page(d, std::clamp(frame, 0, story::kPageCount - 1)); };
  book.add(std::move(pages));
  PictureDef title = half_canvas("title_picture", 1);
  title.paint = [](Draw& d, int) { paint_title(d); };
  book.add(std::move(title));
  book.add(centred_picture(kTitleTapPicture, 1, 480, 100, [](Draw& d, int) { paint_tap_cue(d); }));
  book.add(centred_picture(kStoryTapPicture, 1, 130, 60, [](Draw& d, int) { paint_story_tap(d); }));
}

}  // namespace vm
