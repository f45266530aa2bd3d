/*
 * Fills the picture book with the front end's drawn pictures. Each entry pairs a name, a frame
 * count and a size with a painter that gets the frame number and draws that variant with shapes
 * and glyphs. The painters keep no state, so a picture depends on its frame and on the shared look
 * tables alone. Screens and buttons find the pictures by name, so a name or frame number changed
 * here has to change at its users too.
 */
#include "frontend/front_pictures.h"

#include <array>
#include <string_view>

#include "frontend/front_art.h"
#include "frontend/home_scene.h"
#include "game/character_looks.h"
#include "game/zek_icon.h"
#include "platform/draw.h"
#include "platform/paint_kit.h"
#include "platform/picture_book.h"

namespace vm {

namespace {

using namespace front_art;

// Home menu faces: 0 home, 1 leaderboards, 2 achievements, 3 information, 4 story, 5 help,
// 6 the social page, 7 the store page.
void paint_menu_button(Draw& d, int frame) {
  // Both tables are indexed by the frame, so a new face needs an entry in each, a higher clamp
  // limit below and a higher frame count in add_front_pictures.
  static constexpr std::array<std::string_view, 8> kIcons = {"🏠", "🏆", "🎖", "📜", "📖", "❓", "👍", "⭐"};
  static constexpr std::array<Color, 8> kPlates = {{{52, 120, 128, 255},
                                                    {150, 112, 40, 255},
                                                    {150, 112, 40, 255},
                                                    {52, 120, 128, 255},
                                                    {52, 120, 128, 255},
                                                    {52, 120, 128, 255},
                                                    {60, 90, 170, 255},
                                                    {70, 140, 80, 255}}};
  // The clamp keeps the index inside both tables: frame 9 paints like 7, and -1 like 0.
  std::size_t i = static_cast<std::size_t>(std::clamp(frame, 0, 7));
  paint::button_plate(d, {3, 3, 93, 73}, kPlates[i], false, {}, kIcons[i]);
}

// An entry plate: an icon and a two-word label, painted at half size (drawn at double).
void paint_entry(Draw& d, Color plate, std::string_view icon, std::string_view label, bool pressed) {
  // The plate leaves 3 pixels free on each side of the 160 by 90 picture that add_front_pictures
  // declares; the two sizes have to change together.
  paint::button_plate(d, {3, 3, 157, 87}, plate, pressed);
  d.glyph(icon, 30, 42, 36);
  TextStyle st = paint::label_style(FontRole::Headline, {255, 246, 214, 255}, HAlign::Center, VAlign::Middle);
  st.size = 14;
  d.text(99, 42, label, st);
}

// Portraits of the status panels: 12 Kobbin, 1 Quessa, 2 Pelloc (their classic looks), 10 the
// tower; the other frames are the stat icons of the same art.
void paint_status_icon(Draw& d, int frame) {
  static constexpr std::array<std::string_view, 13> kGlyphs = {
      "", "", "", "⚔", "⚡", "🍄", "⏳", "💧", "❤", "🎯", "🏰", "🐉", ""};
  // Frames 1, 2 and 12 take their glyph from the characters' table, always with look 0, so a
  // portrait stays the same whatever skin is worn.
  const int i = std::clamp(frame, 0, 12);
  std::string_view glyph = kGlyphs[static_cast<std::size_t>(i)];
  if (i == 12) glyph = character_look(Character::Kobbin, 0).glyph;
  if (i == 1) glyph = character_look(Character::Quessa, 0).glyph;
  if (i == 2) glyph = character_look(Character::Pelloc, 0).glyph;
  d.circle(50, 50, 46, {28, 56, 60, 255});
  d.circle(50, 50, 46, {110, 170, 168, 255}, 1, true, 3);
  // Frame 0 is the drawn Zek icon and not a glyph. The figures stand with their feet at y 88 and
  // are 72 tall, so they fill y 16 to 88 inside the disc, which spans 4 to 96.
  if (i == 0) draw_zek_icon(d, 50, 50, 76);
  else figure(d, glyph, 50, 88, 72);
}

// A worn skin: the wearer in the skin's look, on its plate with its mark.
void paint_skin(Draw& d, Character wearer, int frame) {
  // The frame is the skin number itself, so the frame counts given in add_front_pictures have to
  // keep pace with the looks in the characters' table.
  const CharacterLook& look = character_look(wearer, frame);
  paint::FigureStyle style;
  style.plate = look.plate;
  style.mark = look.mark;
  style.tint = look.tint;
  paint::emoji_figure(d, look.glyph, {4, 4, 92, 112}, {}, style);
}

// Rank emblems: 0 unranked, then bronze, silver, gold, platinum, diamond, master, challenger.
void paint_emblem(Draw& d, int frame) {
  static constexpr std::array<Color, 8> kTiers = {{{110, 110, 110, 255},
                                                   {196, 124, 62, 255},
                                                   {190, 196, 206, 255},
                                                   {236, 192, 60, 255},
                                                   {110, 214, 200, 255},
                                                   {110, 168, 250, 255},
                                                   {176, 96, 226, 255},
                                                   {240, 86, 70, 255}}};
  std::size_t i = static_cast<std::size_t>(std::clamp(frame, 0, 7));
  Color c = kTiers[i];
  // The darker outer shield is painted first and the smaller face over it, which leaves a rim of
  // the tier's own colour, darkened.
  std::array<Point, 6> shield = {{{48, 6}, {86, 18}, {82, 56}, {48, 90}, {14, 56}, {10, 18}}};
  d.polygon(shield, paint::shade(c, 0.55));
  std::array<Point, 6> face = {{{48, 13}, {79, 23}, {76, 54}, {48, 82}, {20, 54}, {17, 23}}};
  d.polygon(face, c);
  d.polygon(face, paint::shade(c, 1.4), 1, true);
  // Unranked stays a bare shield. The marks grow by 2 per tier, from 34 + 2 = 36 for bronze to 34
  // + 14 = 48 for the crown.
  if (i == 0) return;
  // One more point of the star for each tier, the crown for the highest.
  d.glyph(i == 7 ? "👑" : "⭐", 48, 46, 34 + 2.0 * static_cast<double>(i));
}

// Frame 0 is the gold coin; every other frame number paints Zek.
void paint_currency(Draw& d, int frame) {
  if (frame == 0) {
    d.glyph("🪙", 16, 16, 30);
    return;
  }
  draw_zek_icon(d, 16, 15, 34);
}

}  // namespace

// Each definition gets its painter before it is moved into the book, and the local is not used
// after the move.
void add_front_pictures(PictureBook& book) {
  add_home_scene_picture(book);

  PictureDef menu = centred_picture("home_menu", 8, 96, 76);
  menu.paint = paint_menu_button;
  book.add(std::move(menu));

  PictureDef enter = centred_picture("home_enter", 2, 160, 90);
  enter.paint = [](Draw& d, int f) {
    if (f == 0) paint_entry(d, {60, 140, 72, 255}, "⚔", "ADVENTURE", false);
    else paint_entry(d, {176, 64, 50, 255}, "🐉", "DRAGON HUNT", false);
  };
  book.add(std::move(enter));

  // Frame 0 is the pressed plate and frame 1 the resting one; StageSelectEnter dresses itself with
  // 1.
  PictureDef select = centred_picture("stage_select_enter", 2, 160, 90);
  select.paint = [](Draw& d, int f) { paint_entry(d, {60, 140, 72, 255}, "🗺", "STAGES", f == 0); };
  book.add(std::move(select));

  PictureDef status = centred_picture("status_icon", 13, 100, 100);
  status.paint = paint_status_icon;
  book.add(std::move(status));

  struct Skin {
    const char* name;
    Character wearer;
    int frames;
  };
  // The counts include frame 0, the classic look, so Kobbin's 10 frames cover skins 0 to 9.
  for (const Skin& s : {Skin{"skin_kobbin", Character::Kobbin, 10}, Skin{"skin_quessa", Character::Quessa, 9},
                        Skin{"skin_pelloc", Character::Pelloc, 6}}) {
    PictureDef p = centred_picture(s.name, s.frames, 96, 116);
    // The wearer is captured by value because the painter lives on in the book after the loop's s
    // is gone.
    p.paint = [wearer = s.wearer](Draw& d, int f) { paint_skin(d, wearer, f); };
    book.add(std::move(p));
  }

  PictureDef emblem = centred_picture("rank_emblem", 8, 96, 96);
  emblem.paint = paint_emblem;
  book.add(std::move(emblem));

  PictureDef currency = centred_picture("currency_icon", 2, 32, 32);
  currency.paint = paint_currency;
  book.add(std::move(currency));

  // The developer buttons: 0 CheatZek, 1 Cheat2Gold, 2 Cheat3Point, 3 Cheat4Exp.
  PictureDef cheat = centred_picture("cheat_button", 4, 120, 48);
  cheat.paint = [](Draw& d, int f) {
    static constexpr std::array<std::string_view, 4> kLabels = {"+5 Zek", "+10000 G", "+0 Point", "+0 Exp"};
    paint::button_plate(d, {2, 2, 118, 46}, {110, 60, 130, 255}, false, kLabels[static_cast<std::size_t>(std::clamp(f, 0, 3))]);
  };
  book.add(std::move(cheat));
}

}  // namespace vm
