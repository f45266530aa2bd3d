// The hero side's pictures: every frame paints something and every glyph it asks for is in
// the emoji face, and the controls' outlines, which are their touch areas, stay apart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/auto_btn.h"
#include "battle/bullet_sys.h"
#include "battle/hero_pictures.h"
#include "battle/skicon_r.h"
#include "battle/skill_buttons.h"
#include "game/game.h"
#include "platform/log.h"
#include "platform/picture_book.h"
#include "platform/sdl_canvas.h"
#include "tests/battle/hero_battle_fixture.h"
#include "tests/platform/canvas_probe.h"

namespace vm {
namespace {

// Fills a book of its own instead of reading the game's, so the list holds just what these three
// calls add. Names are returned rather than definitions because the local book ends with this
// function; the caller looks each name up again in the game's book.
std::vector<std::string> hero_side_pictures() {
  PictureBook book;
  add_hero_pictures(book);
  add_ally_pictures(book);
  add_skill_pictures(book);
  std::vector<std::string> names;
  for (const PictureDef* p : book.all())
    if (p->name != "shadow") names.push_back(p->name);
  return names;
}

TEST(HeroPictures, EveryFramePaintsAndNoGlyphIsMissing) {
  register_books();
  auto canvas = SdlCanvas::headless();
  ASSERT_NE(canvas, nullptr);
  std::vector<std::string> warnings;
  // The sink keeps a reference to the local list, so the old sink has to go back before the test
  // returns.
  log::Sink old = log::set_sink([&](log::Level level, const std::string& m) {
    if (level != log::Level::Info) warnings.push_back(m);
  });
  PictureBook& book = PictureBook::game();
  for (const std::string& name : hero_side_pictures()) {
    const PictureDef* pic = book.find(name);
    ASSERT_NE(pic, nullptr) << name;
    for (int f = 0; f < pic->frames; ++f) {
      canvas->begin_frame();
      // Solid black over the whole canvas keeps one frame's paint from being counted as the next
      // one's.
      canvas->draw().fill_rect({0, 0, 720, 1280}, kBlack);
      // Shrinks a large picture until its longer side is 600 px and never enlarges a small one:
      // 1200 px gives 0.5, 100 px gives 1.
      double scale = std::min(1.0, 600.0 / std::max(pic->width, pic->height));
      canvas->draw().sprite(*pic, f, 360, 640, scale, scale);
      test::CanvasProbe probe(*canvas);
      EXPECT_FALSE(probe.bounds().empty()) << name << " frame " << f;
    }
  }
  log::set_sink(std::move(old));
  // The message is evaluated only when the check fails, so front() is not reached on an empty
  // list.
  EXPECT_TRUE(warnings.empty()) << warnings.front();
}

class HeroControlAreas : public test::HeroBattleFixture {};

TEST_F(HeroControlAreas, TheControlsTouchAreasStayApartAndOffTheField) {
  open_battle();
  struct Area {
    const char* name;
    Rect r;
    bool on_field;  // the skill row lies on the field and is a tap on it as well
  };
  std::vector<Area> areas = {
      {"attack", the<BulletSys>().outline(), false},
      {"trap", the<SkiconR>().outline(), false},
      {"auto", the<AutoBtn>().outline(), false},
      {"no-charge toggle", the<TransBtn>().outline(), false},
      {"beam", the<MaterialBeam>().outline(), true},
      {"storm", the<MaterialStorm>().outline(), true},
      {"field", the<MaterialMove>().outline(), true},
      {"portal", the<MaterialQuorl>().outline(), true},
  };
  const Rect field = the<Mrground>().outline();
  EXPECT_EQ(field.x1, 10);
  EXPECT_EQ(field.y1, 145);
  EXPECT_EQ(field.x2, 710);
  EXPECT_EQ(field.y2, 925);
  for (std::size_t i = 0; i < areas.size(); ++i) {
    const Rect& a = areas[i].r;
    EXPECT_GE(a.width(), 55) << areas[i].name;  // a finger's width
    EXPECT_GE(a.x1, 0) << areas[i].name;
    EXPECT_LE(a.x2, 720) << areas[i].name;
    EXPECT_LE(a.y2, 1280) << areas[i].name;
    // Checks both ways: a skill button must overlap the field, and the other controls must not.
    EXPECT_EQ(a.overlaps(field), areas[i].on_field) << areas[i].name;
    // Starting at i + 1 compares each pair once, 28 pairs for 8 areas. The strict comparisons let
    // neighbours share an edge: one ending at x 100 and one starting at 100 count as apart.
    for (std::size_t j = i + 1; j < areas.size(); ++j)
      EXPECT_FALSE(a.x1 < areas[j].r.x2 && areas[j].r.x1 < a.x2 && a.y1 < areas[j].r.y2 &&
                   areas[j].r.y1 < a.y2)
          << areas[i].name << " and " << areas[j].name;
  }
  // The hero's outline holds the point the monsters' shots fly at.
  EXPECT_TRUE(the<Kobbin>().contains(Kobbin::kX, Kobbin::kY));
}

}  // namespace
}  // namespace vm
