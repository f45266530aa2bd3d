// The characters' looks: every picture of Kobbin, Quessa or Pelloc - in battle, on the home
// screen, in the shop, on the result and in the story - paints the figure, plate, mark and
// tint the one table gives the skin it shows, and the table keeps every skin recognisable.
#include "game/character_looks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "frontend/story_pages.h"
#include "game/game.h"
#include "platform/log.h"
#include "platform/paint_kit.h"
#include "platform/picture_book.h"
#include "platform/sdl_canvas.h"
#include "shop/skin_looks.h"
#include "tests/platform/canvas_probe.h"
#include "tests/support/paint_through.h"

namespace vm {
namespace {

// The figures (the paint kit's outlined glyphs, with their tints), glyphs and colours a
// painter uses, through every picture it draws.
class PaintRecorder final : public test::PaintThrough {
 public:
  struct Figure {
    std::string glyph;
    Color tint;
  };

  void circle(double cx, double cy, double r, Color c, double alpha, bool outline, double t) override {
    colours.push_back(c);
    NullDraw::circle(cx, cy, r, c, alpha, outline, t);
  }
  void polygon(std::span<const Point> points, Color c, double alpha, bool outline) override {
    colours.push_back(c);
    NullDraw::polygon(points, c, alpha, outline);
  }

  bool drew_colour(Color c) const { return std::find(colours.begin(), colours.end(), c) != colours.end(); }

  std::vector<Figure> figures;
  std::vector<Color> colours;

 private:
  void seen(const PictureDef& pic, Color tint) override {
    constexpr std::string_view kFigure = "glyph ";
    if (pic.name.starts_with(kFigure)) figures.push_back({pic.name.substr(kFigure.size()), tint});
  }
};

constexpr std::array<Character, 3> kCharacters = {Character::Kobbin, Character::Quessa, Character::Pelloc};

const char* name_of(Character who) {
  switch (who) {
    case Character::Kobbin: return "Kobbin";
    case Character::Quessa: return "Quessa";
    case Character::Pelloc: return "Pelloc";
  }
  return "?";
}

// Every figure of every skin of every character.
std::set<std::string> character_glyphs() {
  std::set<std::string> all;
  for (Character who : kCharacters)
    for (const CharacterLook& l : character_looks(who)) all.insert(std::string(l.glyph));
  return all;
}

// The characters' figures a frame paints.
std::set<std::string> figures_in(const PaintRecorder& r) {
  std::set<std::string> all = character_glyphs(), out;
  std::set_intersection(r.glyphs.begin(), r.glyphs.end(), all.begin(), all.end(), std::inserter(out, out.end()));
  return out;
}

PaintRecorder paint(const std::string& picture, int frame) {
  PaintRecorder r;
  const PictureDef* pic = PictureBook::game().find(picture);
  EXPECT_NE(pic, nullptr) << picture;
  if (pic) {
    EXPECT_LT(frame, pic->frames) << picture;
    pic->paint(r, frame);
  }
  return r;
}

// The result faces: the shop's own set, or the stage result's that takes its place.
std::vector<std::string> result_face_pictures() {
  std::vector<std::string> found;
  for (const char* name : {"shop_result_faces", "result_faces", "ClearFace"})
    if (PictureBook::game().find(name)) found.push_back(name);
  return found;
}

struct Shown {
  std::string picture;
  std::vector<int> frames;
  bool wears_mark = true;  // the result faces wear a trophy in place of the skin's mark
};

// The pictures that show skin k of a character, with the frames that show it.
std::vector<Shown> pictures_of(Character who, int k) {
  switch (who) {
    case Character::Kobbin: {
      std::vector<Shown> v = {{"kobbin", {2 * k, 2 * k + 1}}, {"skin_kobbin", {k}}, {"shop_kb_skins", {k}}};
      for (const std::string& faces : result_face_pictures()) v.push_back({faces, {k}, false});
      return v;
    }
    case Character::Quessa:
      return {{"chmp1_quessa", {2 * k, 2 * k + 1}}, {"skin_quessa", {k}}, {"shop_quessa_skins", {k}}};
    case Character::Pelloc:
      return {{"chmp2_pelloc_idle" + std::to_string(k), {0, 1, 2, 3}},
              {"chmp2_pelloc_attack", {k}},
              {"skin_pelloc", {k}},
              {"shop_pelloc_skins", {k}}};
  }
  return {};
}

TEST(CharacterLooks, EveryPictureOfASkinPaintsTheTablesFigurePlateMarkAndTint) {
  register_books();
  ASSERT_FALSE(result_face_pictures().empty());
  for (Character who : kCharacters) {
    std::span<const CharacterLook> looks = character_looks(who);
    for (int k = 0; k < static_cast<int>(looks.size()); ++k) {
      const CharacterLook& look = looks[static_cast<std::size_t>(k)];
      for (const Shown& shown : pictures_of(who, k)) {
        for (int f : shown.frames) {
          SCOPED_TRACE(std::string(name_of(who)) + " skin " + std::to_string(k) + ": " + shown.picture +
                       " frame " + std::to_string(f));
          PaintRecorder r = paint(shown.picture, f);
          EXPECT_EQ(figures_in(r), std::set<std::string>{std::string(look.glyph)});
          EXPECT_TRUE(r.drew_colour(look.plate));
          if (shown.wears_mark && !look.mark.empty()) {
            EXPECT_TRUE(r.glyphs.count(std::string(look.mark)));
          }
          int tinted = 0;
          for (const PaintRecorder::Figure& fig : r.figures)
            if (fig.glyph == look.glyph) {
              EXPECT_EQ(fig.tint, look.tint);
              ++tinted;
            }
          EXPECT_GT(tinted, 0);
        }
      }
    }
  }
}

TEST(CharacterLooks, TheBattlesWeaponsAndShotsTakeTheSkinsShotColour) {
  register_books();
  struct Case {
    Character who;
    std::string picture;
    int frames_per_skin;  // the weapon has a rest and an attack frame per skin
  };
  const std::vector<Case> cases = {
      {Character::Kobbin, "gun", 2},
      {Character::Quessa, "chmp1_quessa_bullet", 1},
      {Character::Quessa, "chmp1_quessa_bullet1", 1},
      {Character::Pelloc, "chmp2_pelloc_bullet", 1},
  };
  for (const Case& c : cases) {
    std::span<const CharacterLook> looks = character_looks(c.who);
    for (int k = 0; k < static_cast<int>(looks.size()); ++k) {
      PaintRecorder r = paint(c.picture, c.frames_per_skin * k);
      const CharacterLook& look = looks[static_cast<std::size_t>(k)];
      // The splinter is its shot colour lightened.
      EXPECT_TRUE(r.drew_colour(look.shot) || r.drew_colour(paint::shade(look.shot, 1.2)))
          << c.picture << " skin " << k;
    }
  }
  // The hero's pellets glow in the skin's colour; the other forms are their own glyphs.
  for (int k = 0; k < 10; ++k) {
    const CharacterLook& look = character_look(Character::Kobbin, k);
    PaintRecorder r = paint("kb_bullet1", k);
    if (look.shot_form == ShotForm::Pellet || look.shot_form == ShotForm::Star)
      EXPECT_TRUE(r.drew_colour(look.shot)) << "skin " << k;
    else
      EXPECT_EQ(r.glyphs.size(), 1u) << "skin " << k;
  }
}

TEST(CharacterLooks, PortraitsButtonsAndTheDefeatFaceShowTheClassicLooks) {
  register_books();
  const std::string kobbin(character_look(Character::Kobbin, 0).glyph);
  const std::string quessa(character_look(Character::Quessa, 0).glyph);
  const std::string pelloc(character_look(Character::Pelloc, 0).glyph);
  struct Case {
    std::string picture;
    int frame;
    std::string glyph;
  };
  std::vector<Case> cases = {
      {"status_icon", 12, kobbin},     {"status_icon", 1, quessa},      {"status_icon", 2, pelloc},
      {"shop_level_caps", 13, kobbin}, {"shop_level_caps", 14, quessa}, {"shop_level_caps", 15, pelloc},
      {"shop_zek_buttons", 1, quessa}, {"shop_zek_buttons", 4, quessa}, {"shop_zek_buttons", 8, quessa},
      {"shop_zek_buttons", 2, pelloc}, {"shop_zek_buttons", 5, pelloc}, {"shop_zek_buttons", 9, pelloc},
  };
  for (const std::string& faces : result_face_pictures()) cases.push_back({faces, 10, kobbin});  // the defeat face
  for (const Case& c : cases) {
    PaintRecorder r = paint(c.picture, c.frame);
    EXPECT_EQ(figures_in(r), std::set<std::string>{c.glyph}) << c.picture << " frame " << c.frame;
  }
}

TEST(CharacterLooks, TheStoryAndTheTitleShowTheHeroesInTheirClassicLooks) {
  register_books();
  const std::set<std::string> classic = {std::string(character_look(Character::Kobbin, 0).glyph),
                                         std::string(character_look(Character::Quessa, 0).glyph),
                                         std::string(character_look(Character::Pelloc, 0).glyph)};
  struct Case {
    std::string picture;
    int frame;
  };
  // Pages where all three walk the road; the chapter pages also draw monsters, whose glyphs
  // may be a skin's.
  for (const Case& c : {Case{"title_picture", 0}, Case{"story_page", story::chapter_page(5)},
                        Case{"story_page", story::chapter_page(20)}, Case{"story_page", story::kLastPage}}) {
    PaintRecorder r = paint(c.picture, c.frame);
    for (const std::string& g : classic) EXPECT_TRUE(r.glyphs.count(g)) << c.picture << " " << c.frame << " " << g;
  }
}

TEST(CharacterLooks, EverySkinIsItsOwnAndNoSkinPassesForAnotherCharacter) {
  for (Character who : kCharacters) {
    std::span<const CharacterLook> looks = character_looks(who);
    ASSERT_FALSE(looks.empty());
    EXPECT_EQ(looks[0].name, "Classic") << name_of(who);
    std::set<std::string_view> names;
    std::set<std::tuple<int, int, int>> plates;
    for (std::size_t k = 0; k < looks.size(); ++k) {
      const CharacterLook& l = looks[k];
      EXPECT_TRUE(names.insert(l.name).second) << name_of(who) << " " << l.name;
      // A plate of its own, so that skins sharing a figure still differ at a glance.
      EXPECT_TRUE(plates.insert({l.plate.r, l.plate.g, l.plate.b}).second) << name_of(who) << " " << l.name;
      for (std::size_t j = 0; j < k; ++j) {
        if (looks[j].glyph == l.glyph) {
          EXPECT_TRUE(looks[j].mark != l.mark || looks[j].tint != l.tint)
              << name_of(who) << ": " << looks[j].name << " and " << l.name << " differ in their plates alone";
        }
      }
      for (Character other : kCharacters) {
        if (other != who) {
          EXPECT_NE(l.glyph, character_look(other, 0).glyph)
              << name_of(who) << " " << l.name << " wears " << name_of(other) << "'s classic figure";
        }
      }
    }
  }
  // The shop's sets are these tables, in size and in order.
  for (shop::SkinSet set : {shop::SkinSet::Hero, shop::SkinSet::Quessa, shop::SkinSet::Pelloc}) {
    EXPECT_EQ(static_cast<int>(shop::skin_looks(set).size()), shop::skin_set(set).count);
    EXPECT_EQ(shop::skin_looks(set).data(), character_looks(shop::wearer_of(set)).data());
  }
  // A skin out of the set reads as its nearest end.
  EXPECT_EQ(&character_look(Character::Pelloc, 6), &character_looks(Character::Pelloc).back());
  EXPECT_EQ(&character_look(Character::Quessa, -1), &character_looks(Character::Quessa).front());
}

TEST(CharacterLooks, EveryFigureAndMarkIsInTheEmojiFace) {
  auto canvas = SdlCanvas::headless();
  ASSERT_NE(canvas, nullptr);
  std::vector<std::string> warnings;
  log::Sink old = log::set_sink([&](log::Level level, const std::string& m) {
    if (level != log::Level::Info) warnings.push_back(m);
  });
  for (Character who : kCharacters)
    for (const CharacterLook& l : character_looks(who))
      for (std::string_view g : {l.glyph, l.mark}) {
        if (g.empty()) continue;
        canvas->begin_frame();
        canvas->draw().glyph(g, 360, 640, 100);
        test::CanvasProbe probe(*canvas);
        test::Bounds b = probe.bounds();
        // One figure, not a row of its parts: a joined sequence the face lacks would render
        // as its pieces side by side.
        EXPECT_FALSE(b.empty()) << name_of(who) << " " << l.name << " " << g;
        EXPECT_LE(b.width(), 130) << name_of(who) << " " << l.name << " " << g;
      }
  log::set_sink(std::move(old));
  for (const std::string& w : warnings) ADD_FAILURE() << w;
}

}  // namespace
}  // namespace vm
