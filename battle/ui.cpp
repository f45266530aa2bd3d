// The battle display and the nexus gauge.
#include "battle/ui.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "battle/battle_audio.h"
#include "battle/battle_banner.h"
#include "battle/display_pictures.h"
#include "battle/hpbody.h"
#include "battle/item_pos_time.h"
#include "battle/monster_kinds.h"
#include "battle/number_text.h"
#include "battle/skill_buttons.h"
#include "battle/stop_btn.h"
#include "platform/draw.h"
#include "platform/picture_book.h"
#include "platform/world.h"
#include "state/game_access.h"
#include "waves/dragon/dragon_buff.h"

namespace vm {

namespace {

using Hand = TutorialLine::Hand;

// Each row gives its span in steps, the text and its place, then the hand. Both bounds are
// exclusive: 30 to 150 shows on steps 31 to 149. The first row has no text and spans the next two,
// so its hand stays put while their texts change. Hand coordinates are screen positions for
// AtPoint and offsets from the monster for AtMon2.
constexpr std::array<TutorialLine, 12> kTutorial{{
    {30, 300, nullptr, 0, 0, Hand::AtPoint, 230, 1070, true, -45},
    {30, 150, "Attack by pressing the attack button.", 70, 800, Hand::None, 0, 0, true, -45},
    {180, 300, " Continue pressing the button#to automatically aim at nearby enemies.", 30, 770, Hand::None, 0, 0,
     true, -45},
    {330, 450, " Pressing an enemy in the field # you can aim and fire directly.", 100, 770, Hand::AtMon2, -30, 10,
     true, -45},
    {550, 670, " Press the mushroom button # You can plant mushrooms in the field.", 50, 770, Hand::AtPoint, 500,
     980, false, 100},
    {680, 820, "Plant mushroom in enemy positions.", 50, 800, Hand::AtMon2, -50, 80, true, -45},
    {850, 970, "Mushrooms slow down #the enemy's movement speed.", 100, 770, Hand::None, 0, 0, true, -45},
    {1000, 1120, "Using mushrooms consumes#mana and mushrooms.", 100, 770, Hand::None, 0, 0, true, -45},
    {1300, 1420, "If the enemy attacking Kobbin, # Kobbin's HP will be reduced", 80, 770, Hand::None, 0, 0, true,
     -45},
    {1450, 1570, "If Kobbin's HP is zero, Kobbin will die. ", 100, 220, Hand::AtPoint, 300, 90, true, -45},
    {1600, 1720, "When Kobbin is dead, if enemies infiltrate,#Nexus HP is reduced.", 100, 770, Hand::AtPoint, 310,
     1130, true, -45},
    {1730, 1880, " When the Nexus HP is 0,#it will be defeated.", 80, 770, Hand::AtPoint, 310, 1130, true, -45},
}};

TextStyle style(FontRole font, HAlign h = HAlign::Left, VAlign v = VAlign::Top, Color c = kWhite) {
  TextStyle st;
  st.font = font;
  st.halign = h;
  st.valign = v;
  st.color = c;
  return st;
}

// A share of a gauge, 0 to 1; nothing for a maximum of 0 or less.
double share(double value, double max) {
  // The negated test also sends a NaN maximum to 0, before the division.
  if (!(max > 0)) return 0;
  return std::clamp(value / max, 0.0, 1.0);
}

// Cuts the picture instead of squeezing it: a fraction of 0.25 on a width of 300 shows the
// leftmost 75.
void gauge_part(Draw& d, const PictureDef& pic, double fraction, double w, double h, double x, double y) {
  if (fraction > 0) d.sprite_part(pic, 0, {0, 0, w * fraction, h}, x, y);
}

// The oldest monster of kind Mon2, the tutorial's target.
const Entity* oldest_mon2(const World& w) { return w.first<Mon2>(); }

}  // namespace

std::span<const TutorialLine> tutorial_lines() { return kTutorial; }

void Ui::on_create() {
  GameState& gs = game_state(*this);
  add_battle_banner(world());
  // The trailing levels start at the present ones, so the battle opens without a loss strip.
  kb_hppre = gs.kb_hp;
  // A full gauge's worth of loss drains in 150 draws: a maximum of 300 gives 2 a draw. The speed
  // comes from the maximum at creation.
  kb_hpspd = gs.kb_hpmax / 150;
  kb_manapre = gs.kb_mana;
  kb_manaspd = gs.kb_mana_tt / 150;
  PictureBook& book = PictureBook::game();
  const PictureDef& hp = book.get(kHealthGaugePicture);
  // This width also cuts the mana gauge and both loss strips, so those pictures must be as wide as
  // the health gauge; only the heights are kept apart.
  m_gauge_w = hp.width;
  m_hp_h = hp.height;
  m_mana_h = book.get(kManaGaugePicture).height;
  const PictureDef& shade = book.get(kExpShadePicture);
  m_shade_w = shade.width;
  m_shade_h = shade.height;
  world().create<StopBtn>(660, 60);
  world().create<Nexus>(0, 0);
  world().create<ItemPosTime>(0, 0);
  world().create<waves::DragonBuff>(0, 0);
  // These places repeat the buttons' own kX and kY, so a change to one needs the same change in
  // the other.
  world().create<MaterialBeam>(450, 175);
  world().create<MaterialStorm>(520, 175);
  world().create<MaterialMove>(590, 175);
  world().create<MaterialQuorl>(660, 175);
  step = 0;
}

void Ui::on_screen_start() { start_battle_music(world()); }

void Ui::on_screen_end() { stop_battle_music(world()); }

// Later calls paint over earlier ones, which puts the status numbers on top of the gauges. Drawing
// also moves state: the loss strips and the tutorial's `step` advance once per draw, so a second
// draw in a frame would speed them up.
void Ui::on_draw(Draw& draw) {
  draw_counters(draw);
  draw_gauges(draw);
  draw_status(draw);
  if (game_state(*this).stage_name == 1) {
    step += 1;
    draw_tutorial(draw);
  }
}

void Ui::draw_counters(Draw& draw) {
  const GameState& gs = game_state(*this);
  const TextStyle number = style(FontRole::Number);
  draw.text(370, 1070, number_text(gs.nexus), number);
  draw.text(445, 980, number_text(gs.kb_mushquantity) + "/" + number_text(std::floor(gs.kb_mushquantitymax)),
            number);
  if (world().read(&Hpbody::kb_live, 1.0) == 0) {
    // Counted at 30 frames a second and rounded down: 89 frames left shows 2, and 29 shows 0.
    const double seconds = std::floor(world().read(&Hpbody::kb_live_step) / 30);
    draw.sprite(PictureBook::game().get(kCountdownPicture), countdown_frame(seconds, gs.dragon_stage), 360, 440);
    TextStyle big = style(FontRole::Large, HAlign::Center, VAlign::Middle, {16, 27, 28, 255});
    big.outline_color = {235, 245, 240, 230};
    draw.text(360, 440, number_text(seconds), big);
  }
  const TextStyle count = style(FontRole::Number, HAlign::Center, VAlign::Middle);
  // The count is placed from the live button's position, so it follows the button; a missing
  // button or no charges draws nothing.
  auto charge = [&](const Entity* button, double charges) {
    if (button && charges > 0) draw.text(button->x + 15, button->y + 10, number_text(charges), count);
  };
  charge(world().first<MaterialBeam>(), gs.beam);
  charge(world().first<MaterialStorm>(), gs.storm);
  charge(world().first<MaterialMove>(), gs.move);
  charge(world().first<MaterialQuorl>(), gs.quorl);
}

void Ui::draw_gauges(Draw& draw) {
  const GameState& gs = game_state(*this);
  PictureBook& book = PictureBook::game();
  draw.sprite(book.get(kDisplayFramePicture), 0, 0, 0);
  draw.sprite(book.get(kGaugeBackPicture), 0, 426, 57);

  // A rise lifts the trailing level at once; a fall leaves it behind to sink by kb_hpspd a draw.
  // With a speed of 2, a drop from 100 to 40 shows the strip for 30 draws and ends level. A drop
  // to 41 overshoots to 40, and the next draw takes this first branch and sets it to 41.
  if (gs.kb_hp > kb_hppre) kb_hppre = gs.kb_hp;
  else if (kb_hppre != gs.kb_hp) {
    gauge_part(draw, book.get(kHealthLossPicture), share(kb_hppre, gs.kb_hpmax), m_gauge_w, m_hp_h, 280, 49);
    kb_hppre -= kb_hpspd;
  }
  // Painted after the loss strip, so only the part just lost shows beyond its end.
  gauge_part(draw, book.get(kHealthGaugePicture), share(gs.kb_hp, gs.kb_hpmax), m_gauge_w, m_hp_h, 280, 49);

  if (gs.kb_mana > kb_manapre) kb_manapre = gs.kb_mana;
  else if (kb_manapre != gs.kb_mana) {
    gauge_part(draw, book.get(kManaLossPicture), share(kb_manapre, gs.kb_mana_tt), m_gauge_w, m_mana_h, 280, 76);
    kb_manapre -= kb_manaspd;
  }
  gauge_part(draw, book.get(kManaGaugePicture), share(gs.kb_mana, gs.kb_mana_tt), m_gauge_w, m_mana_h, 280, 76);
}

void Ui::draw_status(Draw& draw) {
  const GameState& gs = game_state(*this);
  PictureBook& book = PictureBook::game();
  draw.sprite(book.get(kStatusPanelPicture), 0, 0, 0);
  const PictureDef& face = book.get(kFacePicture);
  draw.sprite(face, 1, 139, 0);
  // The shade covers the missing share from the top down: 30 of 120 experience leaves 0.75 of its
  // height, so the lit part grows from below. It lies between the two face frames, so the order of
  // these draws matters.
  const double unfilled = share(gs.kb_expmax - gs.kb_exp, gs.kb_expmax);
  if (unfilled > 0) draw.sprite_part(book.get(kExpShadePicture), 0, {0, 0, m_shade_w, m_shade_h * unfilled}, 139, 3);
  draw.sprite(face, 0, 139, 0);

  TextStyle gauge = style(FontRole::Gauge, HAlign::Center);
  gauge.size = 18;
  draw.text(430, 52, number_text(std::floor(gs.kb_hp)) + " / " + number_text(std::floor(gs.kb_hpmax)), gauge);
  gauge.size = 15;
  draw.text(430, 80, number_text(std::floor(gs.kb_mana)) + " / " + number_text(gs.kb_mana_tt), gauge);

  TextStyle label = style(FontRole::Gauge);
  label.size = 20;
  if (gs.dragon_stage == 1) draw.text(380, 122, "DRAGON HUNT", label);
  else draw.text(400, 120, "stage " + number_text(gs.stage_name), label);

  const TextStyle small = style(FontRole::Small);
  draw.text(55, 20, number_text(gs.kb_atk_tt), small);
  // Turns a period in frames into a rate per second: 15 gives 2. A period of 0 shows 0 instead of
  // being divided by.
  draw.text(55, 65, number_text(gs.kb_atkspd_tt > 0 ? 1 / (gs.kb_atkspd_tt / 30) : 0), small);
  draw.text(55, 110, number_text(gs.kb_mushroom_tt), small);
  draw.text(322, 8, number_text(std::floor(gs.gold)), small);
  draw.text(530, 8, number_text(gs.zek), small);
  const std::string level = number_text(gs.kb_lv);
  draw.text(kLevelBadgeX, kLevelBadgeY, level, level_style(level));
}

TextStyle level_style(std::string_view level) {
  TextStyle st = style(FontRole::Small, HAlign::Center, VAlign::Middle);
  // The small font as large as the badge lets it be: two digits at its own size, three and
  // more smaller, so the level never spills over the rim.
  const std::size_t digits = level.size();
  // The length counts characters, so a sign or a decimal point would shrink the text as a digit
  // does.
  st.size = digits <= 2 ? 22 : digits == 3 ? 17 : digits == 4 ? 13 : 11;
  return st;
}

// The picture holds two runs of kCountdownSeconds frames, the stage's and then the hunt's.
// Clamping keeps the index inside its own run: a negative time takes the run's first frame, and a
// time too long its last.
int countdown_frame(double seconds, double dragon_stage) {
  const int s = static_cast<int>(std::clamp(seconds, 0.0, kCountdownSeconds - 1.0));
  return (dragon_stage == 1 ? kCountdownSeconds : 0) + s;
}

void Ui::draw_tutorial(Draw& draw) {
  TextStyle text = style(FontRole::Headline, HAlign::Left, VAlign::Top, {255, 255, 0, 255});
  text.size = 30;
  const PictureDef& hand = PictureBook::game().get(kHandPicture);
  const Entity* mon2 = oldest_mon2(world());
  for (const TutorialLine& line : kTutorial) {
    if (!(step > line.from && step < line.to)) continue;
    if (line.text) draw.text(line.x, line.y, line.text, text);
    double hx = line.hand_x, hy = line.hand_y;
    if (line.hand == Hand::None) continue;
    if (line.hand == Hand::AtMon2) {
      // With no Mon2 on the field only the hand is left out; the text is already drawn.
      if (!mon2) continue;
      hx += mon2->x;
      hy += mon2->y;
    }
    draw.sprite(hand, 0, hx, hy, line.mirrored ? -1 : 1, 1, line.turn);
  }
}

void Nexus::on_create() {
  x = 360;
  y = 1080;
  const PictureDef& pic = PictureBook::game().get(kNexusPicture);
  m_w = pic.width;
  m_h = pic.height;
}

void Nexus::on_draw(Draw& draw) {
  const GameState& gs = game_state(*this);
  const PictureDef& pic = PictureBook::game().get(kNexusPicture);
  draw.sprite(pic, 1, 360, 1110);
  // The lit frame is cut from the top over the full frame 1: 3 of 4 lives keeps the upper three
  // quarters, so losses show from the bottom up. At 0 only frame 1 remains.
  const double lit = share(gs.nexus, gs.nexus_max);
  if (lit > 0) draw.sprite_part(pic, 0, {0, 0, m_w, m_h * lit}, 310, 1060);
}

}  // namespace vm
