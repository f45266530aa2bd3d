// The stage result's pictures (see result_pictures.h).
#include "battle/result_pictures.h"

#include <array>
#include <functional>
#include <string_view>
#include <utility>

#include "game/zek_icon.h"
#include "platform/paint_kit.h"
#include "platform/picture_book.h"

namespace vm {

namespace {

constexpr Color kBoardFill = {20, 35, 38, 255};
constexpr Color kRim = {214, 178, 96, 255};

// Frame 0 after a campaign stage, with the well under its three buttons; frame 1 after a
// hunt, whose one button (the menu, at x 250 on the canvas) has a well of its own.
void paint_board(Draw& d, int frame) {
  d.round_rect({8, 14, 518, 458}, 26, kBlack, 0.35);
  paint::panel(d, {2, 2, 512, 450}, kBoardFill);
  d.round_rect({10, 10, 504, 442}, 20, kRim, 0.85, true);
  d.gradient_rect({20, 20, 494, 190}, {52, 88, 96, 255}, kBoardFill, 0.8);
  if (frame == 1) d.round_rect({80, 270, 220, 380}, 18, kBlack, 0.25);
  else d.round_rect({40, 270, 474, 380}, 18, kBlack, 0.25);
}

// The emblems stand at x 40 and 400, 60 wide at most: the word, centred at 220, shrinks to
// the room between them (less a margin) so its first and last letters do not cover them.
void fit_between_emblems(Draw& d, std::string_view word, TextStyle& st) {
  constexpr double kRoom = 370 - 70 - 16;
  const double w = d.text_size(word, st).w;
  if (w > kRoom) st.scale = kRoom / w;
}

void paint_words(Draw& d, int f) {
  TextStyle st;
  st.font = FontRole::Title;
  st.size = 92;
  st.halign = HAlign::Center;
  st.valign = VAlign::Middle;
  if (f == 0) {
    st.color = {255, 236, 120, 255};
    st.gradient_to = Color{230, 140, 30, 255};
    st.outline_color = {90, 40, 0, 255};
    d.glyph("🏆", 40, 66, 60);
    d.glyph("🏆", 400, 66, 60);
    fit_between_emblems(d, "VICTORY", st);
    d.text(220, 64, "VICTORY", st);
  } else {
    // Bright enough to stand off the dark board: a light red running to a strong one, in a
    // near-black outline.
    st.color = {255, 196, 180, 255};
    st.gradient_to = Color{236, 64, 56, 255};
    st.outline_color = {40, 6, 10, 255};
    d.glyph("💀", 40, 66, 56);
    d.glyph("💀", 400, 66, 56);
    fit_between_emblems(d, "DEFEAT", st);
    d.text(220, 64, "DEFEAT", st);
  }
}

void paint_face(Draw& d, int f) {
  if (f == 11) {
    const Rect box{16, 16, 144, 150};
    d.circle(80, 84, 64, {230, 170, 60, 255}, 0.6);
    paint::emoji_figure(d, "🐹", box);
    return;
  }
  // The hero of the battle in the worn skin (its rest frame), larger.
  const PictureDef& hero = PictureBook::game().get("kobbin");
  if (f == kDefeatedFace) {
    d.circle(80, 84, 64, {80, 80, 90, 255}, 0.7);
    d.sprite(hero, 0, 80, 84, 1.35, 1.35, 12, {150, 150, 165, 255});
    d.glyph("💫", 118, 36, 40);
    return;
  }
  d.circle(80, 84, 64, kRim, 0.5);
  d.sprite(hero, 2 * f, 80, 84, 1.35, 1.35);
  d.circle(80, 84, 64, kRim, 1, true, 4);
}

void paint_button(Draw& d, int f) {
  static constexpr std::array<std::string_view, 3> kIcons{"🗺️", "🔄", "⏭️"};
  static constexpr std::array<std::string_view, 3> kCaptions{"Menu", "Retry", "Next"};
  static constexpr std::array<Color, 3> kColours{{{70, 120, 190, 255}, {200, 140, 50, 255}, {60, 150, 90, 255}}};
  const std::size_t i = static_cast<std::size_t>(f) % 3;
  paint::captioned_button(d, {3, 3, 97, 97}, kColours[i], f >= 3, kIcons[i], kCaptions[i]);
}

}  // namespace

void add_result_pictures(PictureBook& book) {
  book.add(centred_picture(kResultBoardPicture, 2, 520, 460, paint_board));
  book.add(centred_picture(kResultWordsPicture, 2, 440, 130, paint_words));
  book.add(centred_picture(kResultFacesPicture, 12, 160, 160, paint_face));
  book.add(centred_picture(kResultButtonsPicture, 6, 100, 100, paint_button));
  PictureDef icons;
  icons.name = kRewardIconsPicture;
  icons.frames = 2;
  icons.width = icons.height = 48;
  icons.origin_x = 0;
  icons.origin_y = 8;  // so the icon stands level with the amount drawn 10 px above it
  icons.box = {0, 0, 48, 48};
  icons.paint = [](Draw& d, int f) {
    if (f == 0) d.glyph("🪙", 24, 24, 42);
    else draw_zek_icon(d, 24, 24, 46);
  };
  book.add(std::move(icons));
  PictureDef plate;
  plate.name = kRewardPlatePicture;
  plate.width = static_cast<int>(kRewardPlateW);
  plate.height = static_cast<int>(kRewardPlateH);
  plate.box = {0, 0, kRewardPlateW, kRewardPlateH};
  plate.paint = [](Draw& d, int) {
    d.round_rect({0, 0, kRewardPlateW, kRewardPlateH}, 18, kBoardFill, 0.95);
    d.round_rect({2, 2, kRewardPlateW - 2, kRewardPlateH - 2}, 16, kRim, 0.7, true);
  };
  book.add(std::move(plate));
}

}  // namespace vm
