/*
 * Paints a help panel of fixed layout over the dimmed screen and closes it on a press. The wording
 * and its positions come from one table, kSections, which on_draw walks after the box and title.
 * The currency icons and the contact line are placed separately, so they do not follow when a
 * section moves. The panel keeps no state of its own between frames.
 */
#include "frontend/help.h"

#include <array>
#include <string_view>

#include "battle/dialog_backdrop.h"
#include "battle/pause_pictures.h"
#include "platform/draw.h"
#include "platform/paint_kit.h"
#include "platform/picture_book.h"
#include "platform/services.h"
#include "platform/world.h"

namespace vm {

namespace {

constexpr Color kBox = {8, 14, 15, 255};
constexpr Color kLightGrey = {160, 155, 140, 255};
constexpr Color kPaleYellow = {250, 240, 100, 255};
constexpr Color kGoldBrown = {174, 147, 83, 255};

// One block of help: heading and body start at the same y, and "#" breaks a line in both.
struct Section {
  double y;
  std::string_view heading;
  double heading_x;
  std::string_view body;
};

// The Gold and Zek headings start at x 70 to leave room for the currency icons centred at x 50;
// the others start at 30. The y values are set by hand, so a longer body needs the sections below
// it moved down.
constexpr std::array<Section, 5> kSections = {{
    {287, "Gold", 70, "You can get gold by killing enemies or clearing the stage.#Upgrade items to gold."},
    {357, "Zek", 70,
     "You can get the Zek by clearing the stage or watching the#ad.  If you kill a champion, you get a Zek.#With "
     "Zek, you can get colleagues, upgrade and buy skins."},
    {462, "How to#Play", 30,
     "1.Defeat the descending enemies with attacks and trap!#2.If Kobbin's HP is zero, Kobbin will die.#3.When "
     "Kobbin is dead, enemies break into the nexus.#4.Nexus HP is reduced by 1 per enemy.#5.When the Nexus HP is 0, "
     "it will be defeated.##■Level Up allows you to upgrade your Stats."},
    {672, "Material##Item", 30,
     "Destroying enemies randomly obtains a material item.#You can make powerful weapons by synthesizing "
     "materials.#If you give the cute Mimbo the cake, give Zek."},
    {777, "Dragon#Hunt", 30, "If you hunt a dragon, you get gold, Zek, and buff effects."},
}};

}  // namespace

void Help::on_draw(Draw& d) {
  // The dimming comes first; drawn later, it would darken the panel as well.
  dim_behind_modal(d);
  d.fill_rect({20, 200, 700, 880}, kBox);
  d.outline_rect({20, 200, 700, 880}, kLightGrey, 2);
  TextStyle title = paint::label_style(FontRole::Large, kWhite, HAlign::Center, VAlign::Top);
  title.size = 34;
  d.text(360, 220, "HELP", title);
  // Any press closes the panel; the corner wears the close button of the game's other panels
  // so that a player sees how to leave it.
  d.sprite(PictureBook::game().get(kPauseClosePicture), 0, 662, 240, 0.8, 0.8);
  TextStyle hint = paint::label_style(FontRole::Small, kLightGrey, HAlign::Right, VAlign::Middle);
  hint.size = 16;
  d.text(628, 240, "tap anywhere to close", hint);
  TextStyle heading = paint::label_style(FontRole::Small, kPaleYellow, HAlign::Left, VAlign::Top);
  heading.size = 20;
  TextStyle body = paint::label_style(FontRole::Small, kLightGrey, HAlign::Left, VAlign::Top);
  body.size = 18;
  for (const Section& s : kSections) {
    d.text(s.heading_x, s.y, s.heading, heading);
    d.text(120, s.y, s.body, body);
  }
  const PictureDef& icon = PictureBook::game().get("currency_icon");
  // Each icon sits 13 below the y of its section (287 + 13 = 300, 357 + 13 = 370).
  d.sprite(icon, 0, 50, 300);
  d.sprite(icon, 1, 50, 370);
  // Only the contact line needs services, so everything that must show without them is drawn above
  // this return.
  if (!world().has_services()) return;
  TextStyle contact = paint::label_style(FontRole::Small, kGoldBrown, HAlign::Center, VAlign::Top);
  contact.size = 20;
  d.text(360, 840, world().services().settings().text("help_contact"), contact);
}

// Home creates a panel without checking for an open one, so a single press clears them all and
// leaves no second panel behind.
void Help::on_press_anywhere(double, double) {
  world().each<Help>([](Help& h) { h.destroy(); });
}

}  // namespace vm
