// The monster pictures: every kind has its poses with the outline boxes of its size class,
// every look is its own and its glyphs exist in the emoji face, every pose paints a creature
// that the other poses differ from, and the boxes keep a monster on the screen where it is
// spawned.
#include "battle/monster_pictures.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "battle/monster.h"
#include "battle/monster_factory.h"
#include "platform/font_table.h"
#include "platform/picture_book.h"
#include "platform/sdl_canvas.h"
#include "platform/sdl_fonts.h"
#include "state/monster_table.h"
#include "tests/battle/battlefield_fixture.h"
#include "tests/platform/canvas_probe.h"

namespace vm {
namespace {

std::vector<int> pictured_kinds() {
  std::vector<int> k;
  for (int i = 1; i <= kCampaignKinds; ++i)
    if (i != 24) k.push_back(i);
  for (int i = kFirstDragon; i <= kLastDragon; ++i) k.push_back(i);
  return k;
}

TEST(MonsterPictures, EveryKindHasItsPosesWithTheBoxOfItsSizeClass) {
  PictureBook book;
  add_monster_pictures(book);
  for (int kind : pictured_kinds()) {
    SCOPED_TRACE(kind);
    const MonsterAppearance* look = monster_appearance(kind);
    ASSERT_NE(look, nullptr);
    const double s = monster_frame_size(look->size);
    const MonsterAnimations a = monster1(kind);
    for (const std::string& name : {a.idle, a.walk, a.attack, a.hurt}) {
      const PictureDef* p = book.find(name);
      ASSERT_NE(p, nullptr) << name;
      EXPECT_EQ(p->width, s);
      EXPECT_EQ(p->height, s);
      EXPECT_DOUBLE_EQ(p->origin_x, s / 2);
      EXPECT_DOUBLE_EQ(p->origin_y, s / 2);
      EXPECT_DOUBLE_EQ(p->box.x1, 0.2 * s);
      EXPECT_DOUBLE_EQ(p->box.x2, 0.8 * s);
      EXPECT_DOUBLE_EQ(p->box.y1, 0.16 * s);
      EXPECT_DOUBLE_EQ(p->box.y2, 0.9 * s);
    }
    EXPECT_EQ(book.find(a.attack)->frames, 1);  // held still while striking
    EXPECT_GE(book.find(a.walk)->frames, 2);
  }
  EXPECT_EQ(monster_appearance(24), nullptr);  // kind 24 borrows kind 23's pictures
  EXPECT_NE(book.find("mon53_portrait"), nullptr);
  for (const MonsterRegistration& r : monster_shot_registrations())
    EXPECT_NE(book.find("mon" + std::to_string(r.kind) + "_shot"), nullptr) << r.kind;
  for (const char* icon : {"coin", "zek_icon", "cre_mark", "gold_burst", "fire", "shadow", "touch_area"})
    EXPECT_NE(book.find(icon), nullptr) << icon;
  EXPECT_EQ(book.find("zek_icon")->frames, 2);  // the drop shows frame 1
}

TEST(MonsterPictures, EveryLookIsItsOwnAndEveryCampaignKindItsOwnCreature) {
  std::set<std::string_view> glyphs;
  std::set<std::tuple<std::string_view, int, int, int, std::string_view>> looks;
  for (int kind : pictured_kinds()) {
    const MonsterAppearance& l = *monster_appearance(kind);
    const Color plate = l.plate.value_or(Color{0, 0, 0, 0});
    EXPECT_TRUE(looks.insert({l.glyph, plate.r * 65536 + plate.g * 256 + plate.b,
                              l.tint.r * 65536 + l.tint.g * 256 + l.tint.b, l.size == MonsterSize::Dragon, l.mark})
                    .second)
        << kind;
    if (kind <= kCampaignKinds) {
      EXPECT_TRUE(glyphs.insert(l.glyph).second) << kind;
    }
  }
  // The chapter bosses of the later chapters and the final boss are bigger.
  EXPECT_GT(monster_frame_size(MonsterSize::Chapter), monster_frame_size(MonsterSize::Normal));
  EXPECT_GT(monster_frame_size(MonsterSize::Boss), 2 * monster_frame_size(MonsterSize::Chapter));
}

// The first code point of a UTF-8 string.
char32_t first_code_point(std::string_view s) {
  const auto b = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(s[i])); };
  if (b(0) < 0x80) return b(0);
  if (b(0) < 0xE0) return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
  if (b(0) < 0xF0) return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
  return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
}

TEST(MonsterPictures, EveryGlyphAndMarkIsInTheEmojiFace) {
  SdlFonts fonts;
  TTF_Font* face = fonts.get(emoji_font_file(), 109);
  if (!face) GTEST_SKIP() << "no emoji face";
  for (int kind : pictured_kinds()) {
    const MonsterAppearance& l = *monster_appearance(kind);
    EXPECT_TRUE(TTF_GlyphIsProvided32(face, first_code_point(l.glyph))) << kind;
    if (!l.mark.empty()) {
      EXPECT_TRUE(TTF_GlyphIsProvided32(face, first_code_point(l.mark))) << kind << " mark";
    }
  }
}

// The pixels of one frame drawn alone on black.
std::vector<std::uint32_t> paint_frame(SdlCanvas& canvas, const PictureDef& p, int frame) {
  canvas.begin_frame();
  canvas.draw().sprite(p, frame, 360, 640);
  return test::CanvasProbe(canvas).pixels();
}

int differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
  int n = 0;
  for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
  return n;
}

TEST(MonsterPictures, EveryPosePaintsTheCreatureInsideItsFrameAndThePosesDiffer) {
  auto canvas = SdlCanvas::headless();
  ASSERT_NE(canvas, nullptr);
  PictureBook& book = PictureBook::game();
  add_monster_pictures(book);
  for (int kind : pictured_kinds()) {
    SCOPED_TRACE(kind);
    const MonsterAnimations a = monster1(kind);
    const PictureDef& walk = book.get(a.walk);
    const auto walk0 = paint_frame(*canvas, walk, 0);
    test::Bounds b = test::CanvasProbe(*canvas).bounds();
    ASSERT_FALSE(b.empty());
    EXPECT_GE(b.x1, 360 - walk.origin_x);
    EXPECT_LE(b.x2, 360 - walk.origin_x + walk.width);
    EXPECT_GE(b.y1, 640 - walk.origin_y);
    EXPECT_LE(b.y2, 640 - walk.origin_y + walk.height);
    EXPECT_GT(std::max(b.width(), b.height()), 0.5 * walk.height);  // a creature, not a speck
    const int area = walk.width * walk.height;
    EXPECT_GT(differing(walk0, paint_frame(*canvas, walk, 1)), area / 50);                 // it sways
    EXPECT_GT(differing(walk0, paint_frame(*canvas, book.get(a.attack), 0)), area / 10);  // lunge, flash
    EXPECT_GT(differing(walk0, paint_frame(*canvas, book.get(a.hurt), 0)), area / 10);    // red, shaken
  }
}

// One frame drawn at half size alone on black, as the gallery shows it on a phone, and seen
// at a glance: the mean colours of a 10 x 10 grid of 10-pixel blocks over it.
std::vector<std::array<double, 3>> glance(SdlCanvas& canvas, const PictureDef& p) {
  canvas.begin_frame();
  canvas.draw().sprite(p, 0, 360, 640, 0.5, 0.5);
  test::CanvasProbe probe(canvas);
  std::vector<std::array<double, 3>> blocks;
  for (int by = 0; by < 10; ++by)
    for (int bx = 0; bx < 10; ++bx) {
      std::array<double, 3> m{};
      for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
          const Color c = probe.at(310 + bx * 10 + x, 590 + by * 10 + y);
          m[0] += c.r / 100.0;
          m[1] += c.g / 100.0;
          m[2] += c.b / 100.0;
        }
      blocks.push_back(m);
    }
  return blocks;
}

TEST(MonsterPictures, KindsOfOneFamilyAreToldApartAtAGlanceAtHalfSize) {
  auto canvas = SdlCanvas::headless();
  ASSERT_NE(canvas, nullptr);
  PictureBook& book = PictureBook::game();
  add_monster_pictures(book);
  // The wild cattle, the masks, the dragons of the four elements, the squid and the octopus,
  // the zombie and the troll beside it: their colour keys, marks, gear and facing part them
  // even when their detail is lost.
  const std::vector<std::vector<int>> families = {
      {11, 34, 48}, {1, 28}, {1001, 1002, 1003, 1004}, {19, 52}, {26, 27}};
  for (const std::vector<int>& family : families)
    for (std::size_t i = 0; i < family.size(); ++i)
      for (std::size_t j = i + 1; j < family.size(); ++j) {
        SCOPED_TRACE(std::to_string(family[i]) + " and " + std::to_string(family[j]));
        const auto a = glance(*canvas, book.get(monster1(family[i]).walk));
        const auto b = glance(*canvas, book.get(monster1(family[j]).walk));
        // The mean difference over the blocks that show either.
        double apart = 0;
        int shown = 0;
        for (std::size_t k = 0; k < a.size(); ++k) {
          if (a[k][0] + a[k][1] + a[k][2] + b[k][0] + b[k][1] + b[k][2] < 15) continue;
          ++shown;
          apart += std::abs(a[k][0] - b[k][0]) + std::abs(a[k][1] - b[k][1]) + std::abs(a[k][2] - b[k][2]);
        }
        ASSERT_GT(shown, 20);
        apart /= shown;
        EXPECT_GT(apart, 60);
      }
}

class MonsterPlacement : public test::BattlefieldFixture {};

TEST_F(MonsterPlacement, AMonsterSpawnedOnTheSpawnLineStandsOnTheScreenWithItsHealthBar) {
  for (int kind = 1; kind <= kCampaignKinds; ++kind) {
    const std::vector<double> xs = kind == 53 ? std::vector<double>{360} : std::vector<double>{80, 360, 640};
    for (double x : xs) {
      SCOPED_TRACE(std::to_string(kind) + " at " + std::to_string(x));
      Monster& m = spawn(kind, x, 150);
      const Rect o = m.outline();
      EXPECT_GE(o.x1, 0);
      EXPECT_LE(o.x2, World::kWidth);
      EXPECT_GE(o.y1 - 30, 0);  // the health bar too
      EXPECT_LT(o.y2, Hpbody::kTop);
      m.destroy();
    }
  }
}

TEST_F(MonsterPlacement, ADragonSpawnedAtTheTopReachesIntoTheScreenAndStays) {
  for (int kind = kFirstDragon; kind <= kLastDragon; ++kind) {
    Monster& d = spawn(kind, 360, 0, 2);
    EXPECT_GT(d.outline().y2, 0) << kind;
    step();
    EXPECT_TRUE(world.exists(d.handle())) << kind;
    d.destroy();
  }
}

TEST_F(MonsterPlacement, TheRangedKindsStopInRangeAboveTheLine) {
  // Each ranged kind walking down from the spawn line stops to shoot before reaching the line.
  battle();
  gs().kb_hp = 1e9;
  for (const MonsterKind& row : monster_kinds()) {
    if (!row.ranged() || is_dragon(row.kind)) continue;
    SCOPED_TRACE(row.kind);
    Monster& m = spawn(row.kind, 360, 150);
    step_until([&] { return m.adatk == 0; }, 2000);
    EXPECT_EQ(m.vspeed(), 0);
    EXPECT_LT(m.outline().y2, Hpbody::kTop);
    EXPECT_NEAR(World::outline_distance(m, line()), row.range, row.speed + 1e-9);
    m.destroy();
  }
}

}  // namespace
}  // namespace vm
