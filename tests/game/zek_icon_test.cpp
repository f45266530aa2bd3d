// One Zek icon everywhere: every picture that shows Zek draws the one Zek picture, and no
// picture of the game draws Zek as a glyph of its own.
#include "game/zek_icon.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/display_pictures.h"
#include "battle/result_pictures.h"
#include "game/game.h"
#include "platform/draw.h"
#include "platform/picture_book.h"
#include "tests/support/paint_through.h"

namespace vm {
namespace {

// The pictures and glyphs a painter uses, through every picture it draws.
class ZekRecorder final : public test::PaintThrough {
 public:
  std::set<std::string> sprites;

 private:
  void seen(const PictureDef& pic, Color) override { sprites.insert(pic.name); }
};

ZekRecorder paint(const PictureDef& pic, int frame) {
  ZekRecorder r;
  if (pic.paint) pic.paint(r, frame);
  return r;
}

TEST(ZekIcon, EveryPictureThatShowsZekDrawsTheOneZekPicture) {
  register_books();
  struct Shown {
    const char* picture;
    std::vector<int> frames;
    const char* what;
  };
  const Shown shown[] = {
      {"currency_icon", {1}, "the balances, prices and the help panel"},
      {"zek_icon", {0, 1}, "a Zek drop in battle"},
      {kRewardIconsPicture, {1}, "the reward line"},
      {kDisplayFramePicture, {0}, "the battle's top bar"},
      {kBoostIconsPicture, {0, 3}, "the Zek boost's icon, bright and dim"},
      {"shop_tabs", {4, 5}, "the shop's Zek tab"},
      {"shop_reward_ads", {0, 1, 2, 3}, "the Zek advert button"},
      {"shop_zek_buttons", {4, 5}, "the buttons that buy an ally for Zek"},
      {"shop_point_menu", {0, 1}, "the shop button"},
  };
  for (const Shown& s : shown) {
    const PictureDef* pic = PictureBook::game().find(s.picture);
    ASSERT_NE(pic, nullptr) << s.picture;
    for (int f : s.frames) {
      SCOPED_TRACE(std::string(s.picture) + " frame " + std::to_string(f) + ": " + s.what);
      ASSERT_LT(f, pic->frames);
      const ZekRecorder r = paint(*pic, f);
      EXPECT_TRUE(r.sprites.count(std::string(kZekPicture)));
      EXPECT_FALSE(r.glyphs.count(std::string(kZekMark))) << "the mark is drawn as the icon, not as text";
    }
  }
}

TEST(ZekIcon, NoPictureDrawsAGemGlyphThatWouldReadAsZek) {
  register_books();
  // The blue diamond is the front end's nexus crystal, and a cave's scattered stones; nothing
  // else of the game may wear it, and no picture wears the Zek mark as a glyph.
  const std::set<std::string> nexus_and_stones = {"title_picture", "story_page", "home_scene", "battle_field_5"};
  std::map<std::string, std::set<int>> found;
  for (const PictureDef* pic : PictureBook::game().all()) {
    for (int f = 0; f < pic->frames; ++f) {
      const ZekRecorder r = paint(*pic, f);
      if (r.glyphs.count(std::string(kZekMark)) || (r.glyphs.count("💎") && !nexus_and_stones.count(pic->name)))
        found[pic->name].insert(f);
    }
  }
  for (const auto& [name, frames] : found)
    ADD_FAILURE() << name << " draws a gem glyph in " << frames.size() << " frames";
}

}  // namespace
}  // namespace vm
