// The shop's pictures: every frame the shop shows paints something with glyphs the emoji face
// has, every picture the shop names is in the book, and the outline boxes of neighbouring
// controls never share a touch.
#include "shop/shop_pictures.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "platform/log.h"
#include "platform/picture_book.h"
#include "platform/sdl_canvas.h"
#include "battle/result_pictures.h"
#include "shop/level_caps.h"
#include "shop/mimbo.h"
#include "shop/reward_ads.h"
#include "shop/skins.h"
#include "tests/platform/canvas_probe.h"
#include "tests/shop/shop_test_support.h"

namespace vm::test {
namespace {

// Collects the log's warnings and errors while it lives.
class LogCatcher {
 public:
  LogCatcher() {
    m_old = log::set_sink([this](log::Level level, const std::string& m) {
      if (level != log::Level::Info) lines.push_back(m);
    });
  }
  ~LogCatcher() { log::set_sink(std::move(m_old)); }
  std::vector<std::string> lines;

 private:
  log::Sink m_old;
};

std::vector<int> range(int from, int to) {
  std::vector<int> v;
  for (int i = from; i <= to; ++i) v.push_back(i);
  return v;
}

std::vector<int> skin_frames(int count) {
  std::vector<int> v;
  for (int k = 0; k < count; ++k) {
    v.push_back(k);
    v.push_back(20 + k);
    v.push_back(40 + k);
  }
  return v;
}

TEST(ShopPictures, EveryFrameTheShopShowsPaintsWithGlyphsTheFaceHas) {
  register_books();
  const std::map<std::string, std::vector<int>> shown = {
      {"shop_backdrop", {0}},           {"shop_backdrop_frame", {0}},     {"shop_tabs", range(0, 9)},
      {"shop_exit", range(0, 1)},       {"shop_point_menu", range(0, 1)}, {"shop_reward_ads", {0, 2, 4, 5}},
      {"shop_point_buttons", range(0, 2)}, {"shop_stat_icons", range(0, 5)}, {"shop_items", range(0, 14)},
      {"shop_elixirs", range(0, 3)},    {"shop_zek_buttons", range(0, 11)}, {"shop_spells", range(0, 5)},
      {"shop_kb_skins", skin_frames(10)}, {"shop_quessa_skins", skin_frames(9)},
      {"shop_pelloc_skins", skin_frames(6)}, {"shop_material_items", range(0, 4)},
      {"shop_materials", range(4, 23)}, {"shop_dialog_box", {0}},       {"shop_tall_box", {0}},
      {"shop_dialog_buttons", range(0, 5)}, {"currency_icon", range(0, 1)}, {"shop_mimbo", range(0, 3)},
      {"shop_mimbo_swirl", range(0, 3)}, {"shop_level_caps", range(13, 20)},
  };
  auto canvas = SdlCanvas::headless();
  ASSERT_NE(canvas, nullptr);
  LogCatcher log;
  for (const auto& [name, frames] : shown) {
    const PictureDef* pic = PictureBook::game().find(name);
    ASSERT_NE(pic, nullptr) << name;
    for (int f : frames) {
      ASSERT_LT(f, pic->frames) << name;
      canvas->begin_frame();
      canvas->draw().sprite(*pic, f, 360, 640);
      EXPECT_FALSE(CanvasProbe(*canvas).bounds().empty()) << name << " frame " << f << " is blank";
    }
  }
  for (const std::string& line : log.lines) ADD_FAILURE() << line;
}

class ShopPictureNames : public ShopTest {};

TEST_F(ShopPictureNames, EveryPictureTheShopDrawsIsInTheBook) {
  LogCatcher log;
  auto draw_frame = [&] { world.step(&draw); };
  open_shop();
  draw_frame();
  for (int k = 1; k <= 5; ++k) {
    tab(k);
    draw_frame();
  }
  // A dialog of each form, and the gift boxes.
  tab(3);
  tap(140, 740);
  draw_frame();
  no();
  tab(1);
  tap(560, 265);
  draw_frame();
  tap(460, 720);
  tab(5);
  tap(140, 350);
  yes();
  step(80);
  draw_frame();
  tap(360, 710);
  world.create<Fire>(144, 860);
  draw_frame();
  for (const std::string& line : log.lines) ADD_FAILURE() << line;
}

// The Mimbo's box and the advert's box show the stage result's own face picture: the Mimbo's
// frame, or the worn hero skin's; the Mimbo that eats the cookies is that same face.
TEST_F(ShopPictureNames, TheGiftBoxesShowTheStageResultsFaces) {
  struct Case {
    const char* name;
    double kbn_skin;
    bool mimbo;
    int frame;
  } cases[] = {{"Mimbo", 4, true, 11}, {"advert, classic", 0, false, 0}, {"advert, skin 8", 8, false, 8}};
  for (const Case& c : cases) {
    gs().kbn_skin = c.kbn_skin;
    if (c.mimbo) world.create<MateBox>(360, 560);
    else world.create<ShopBox>(360, 560);
    TextRecorder shown;
    world.step(&shown);
    const TextRecorder::Sprite* face = shown.find_sprite(kResultFacesPicture);
    ASSERT_NE(face, nullptr) << c.name;
    EXPECT_EQ(face->frame, c.frame) << c.name;
    EXPECT_EQ(face->x, 360) << c.name;
    EXPECT_EQ(face->y, 460) << c.name;
    tap(360, 710);
    ASSERT_EQ(members<ShopDialogBox>(), 0) << c.name;
  }
  // The spinning Mimbo and the Mimbo's crafting row are painted from that face.
  for (auto [picture, frame] : {std::pair{"shop_mimbo", 0}, {"shop_mimbo", 3}, {"shop_material_items", 0}}) {
    TextRecorder painted;
    PictureBook::game().get(picture).paint(painted, frame);
    const TextRecorder::Sprite* face = painted.find_sprite(kResultFacesPicture);
    ASSERT_NE(face, nullptr) << picture << " " << frame;
    EXPECT_EQ(face->frame, kMimboFace) << picture;
  }
}

class ShopLayout : public ShopTest {};

// Every balance and price stands beside its currency icon, never under it: on every tab and
// in the dialogs with a price, early and late in the game.
TEST_F(ShopLayout, NoCurrencyIconCoversAText) {
  auto check = [&](const std::string& where) {
    MeasuringRecorder shown;
    ASSERT_TRUE(shown.ready());
    world.step(&shown);
    for (const TextRecorder::Sprite& icon : shown.sprites) {
      if (icon.picture != "currency_icon") continue;
      // The coin's round face: a square a little inside its frame.
      const double r = icon.width / 2 - 2;
      const Rect coin{icon.x - r, icon.y - r, icon.x + r, icon.y + r};
      for (const TextRecorder::Line& l : shown.texts) {
        const Rect b = l.box();
        const bool meet = b.x1 < coin.x2 && coin.x1 < b.x2 && b.y1 + 4 < coin.y2 && coin.y1 < b.y2 - 4;
        EXPECT_FALSE(meet) << where << ": \"" << l.text << "\" at " << l.x << "," << l.y << " and the icon at "
                           << icon.x << "," << icon.y;
      }
    }
  };
  for (double kb_lv : {1.0, 99.0}) {
    new_game();
    gs().kb_lv = kb_lv;
    gs().gold = kb_lv == 1 ? 1500 : 987654;
    gs().zek = kb_lv == 1 ? 5 : 12345;
    open_shop();
    for (int k = 1; k <= 5; ++k) {
      tab(k);
      check("tab " + std::to_string(k));
    }
    tab(2);
    tap(140, 950);
    check("elixir dialog");
    no();
    tab(3);
    tap(140, 350);
    check("Zek dialog");
    no();
    tap(634, 178);
  }
}

// Touches go to every entity under the point, so two controls whose boxes meet would both
// answer one tap. An overlay lies on its own tile and is left out.
TEST_F(ShopLayout, NoTwoControlsOfATabShareATouch) {
  open_shop();
  for (int k = 1; k <= 5; ++k) {
    tab(k);
    std::vector<Entity*> controls;
    world.each<ShopControl>([&](ShopControl& c) {
      if (!c.is<SkinOverlay>()) controls.push_back(&c);
    });
    for (std::size_t i = 0; i < controls.size(); ++i)
      for (std::size_t j = i + 1; j < controls.size(); ++j)
        EXPECT_FALSE(controls[i]->outline().overlaps(controls[j]->outline()))
            << "tab " << k << ": " << controls[i]->kind_name() << " at " << controls[i]->x << "," << controls[i]->y
            << " and " << controls[j]->kind_name() << " at " << controls[j]->x << "," << controls[j]->y;
  }
  tab(2);
  tap(140, 950);
  std::vector<Entity*> buttons;
  world.each<ShopDialogButton>([&](ShopDialogButton& b) { buttons.push_back(&b); });
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_FALSE(buttons[0]->outline().overlaps(buttons[1]->outline()));
}

}  // namespace
}  // namespace vm::test
