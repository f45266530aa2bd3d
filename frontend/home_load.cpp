/*
 * Sets up the home screen's buttons and draws everything around them from the game state, which it
 * only reads. The field menu selects the view: 0 shows the scene with status panels, welcome and
 * hint, 2 the information table, and the captions appear in both. Home's information button writes
 * that field from outside. Numbers pass through n to become text, and panel lays them out as rows.
 * Positions are fixed pixels, so bands, rows, buttons and captions have to be moved together.
 */
#include "frontend/home_load.h"

#include <array>
#include <cmath>
#include <string>

#include "frontend/display_number.h"
#include "frontend/entry_buttons.h"
#include "frontend/final_boss.h"
#include "frontend/front_texts.h"
#include "frontend/home.h"
#include "frontend/home_scene.h"
#include "platform/draw.h"
#include "platform/paint_kit.h"
#include "platform/picture_book.h"
#include "platform/world.h"
#include "state/game_access.h"

namespace vm {

namespace {

constexpr Color kDarkTeal = {8, 14, 15, 255};
constexpr Color kLightTeal = {16, 27, 28, 255};
constexpr Color kLabel = {160, 155, 140, 255};
constexpr Color kValue = {255, 255, 0, 255};
constexpr Color kPaleYellow = {250, 240, 100, 255};
constexpr Color kGoldBrown = {174, 147, 83, 255};
constexpr int kPanelFont = 20;
constexpr int kLargeFont = 34;

TextStyle style(Color c, HAlign h, FontRole font = FontRole::Small, int size = kPanelFont) {
  TextStyle st = paint::label_style(font, c, h, VAlign::Top);
  st.size = size;
  return st;
}

// A value that is not finite comes out as "0", so the rates computed below cannot show up as inf
// or nan.
std::string n(double v) { return display_number(v); }

struct Row {
  std::string label, value;
};

// One status panel: its band, the portrait, and label-value rows in one or two columns.
void panel(Draw& d, double top, double bottom, Color fill, int portrait, const std::vector<Row>& left,
           const std::vector<Row>& right, double first_row, double row_step) {
  // The band is filled first, as the portrait and rows are drawn on top of it.
  d.fill_rect({15, top, 705, bottom}, fill);
  d.sprite(PictureBook::game().get("status_icon"), portrait, 80, (top + bottom) / 2);
  // The two columns are walked separately, so they may differ in length and the right one may be
  // empty.
  for (std::size_t i = 0; i < left.size(); ++i) {
    double y = first_row + row_step * static_cast<double>(i);
    d.text(150, y, left[i].label, style(kLabel, HAlign::Left));
    d.text(390, y, left[i].value, style(kValue, HAlign::Right));
  }
  for (std::size_t i = 0; i < right.size(); ++i) {
    double y = first_row + row_step * static_cast<double>(i);
    d.text(425, y, right[i].label, style(kLabel, HAlign::Left));
    d.text(685, y, right[i].value, style(kValue, HAlign::Right));
  }
}

// 0, the classic look, counts as owned. The value 10000 that home_hint tests for falls outside the
// range, so such a colleague gets no panel.
bool owned(double skin) { return skin >= 0 && skin < 5000; }

// Times are held in thirtieths of a second: an attack interval of 26 shows as 30 / 26 = 1.15 / s,
// a delay of 45 as 45 / 30 = 1.50 s. Mana regeneration is a fraction turned into a whole
// percentage, rounded down, so 0.057 shows as 5 %.
void status_panels(Draw& d, const GameState& gs) {
  // Five rows are all this band holds: the last starts at 170 + 4 * 25 = 270, and a sixth would
  // start at 295, the band's lower edge.
  panel(d, 165, 295, kDarkTeal, 12,
        {{"Level.", n(gs.kb_lv) + " / " + n(gs.kb_lvmax)},
         {"Attack Damage", n(gs.kb_atk_tt)},
         {"Attack Speed", n(30 / gs.kb_atkspd_tt) + " / s"},
         {"Ability Power", n(gs.kb_mushroom_tt)},
         {"Trap Cooltime", n(gs.kb_delaysk_tt / 30) + " s"}},
        {{"HP / Mana", n(gs.kb_hpmax) + " / " + n(gs.kb_mana_tt)},
         {"Critical Chance", n(gs.kb_atk_crep) + " %"},
         {"Mana Regen", n(std::floor(100 * gs.kb_manain_tt)) + " % / s"},
         {"Slow Down Time", n(gs.mon_sp_time / 30) + " s"},
         {"Trap Charge", n(gs.kb_mushquantitymax)}},
        170, 25);
  // Each band has its own fixed place, 130 high with a gap of 5 to the next, so a colleague who is
  // not owned leaves the scene visible there and the lower panels do not move up.
  if (owned(gs.quessa_skin))
    panel(d, 300, 430, kLightTeal, 1,
          {{"Level.", n(gs.quessa_lv) + " / " + n(gs.quessa_lv_max)},
           {"Attack Damage", n(gs.quessa_atk)},
           {"Attack Speed", n(30 / gs.quessa_apd) + " / s"}},
          {}, 330, 25);
  if (owned(gs.pelloc_skin))
    panel(d, 435, 565, kDarkTeal, 2,
          {{"Level.", n(gs.pelloc_lv) + " / " + n(gs.pelloc_lv_max)},
           {"Ability Power", n(gs.pelloc_atk)},
           {"Cooltime", n(30 / gs.pelloc_apd) + " / s"},
           {"Attack Range", n(gs.pelloc_ground + 3)}},
          {}, 455, 25);
  if (gs.tower == 1)
    panel(d, 570, 700, kLightTeal, 10,
          {{"Level.", n(gs.tower_lv) + " / " + n(gs.tower_lv_max)},
           {"Attack Damage", n(gs.tower_atk)},
           {"Attack Speed", n(30 / gs.tower_apd) + " / s"}},
          {}, 600, 25);
  // Kobbin's skin is shown in the row at y 365, since his own band is filled by two columns of
  // values. Quessa's skin uses the same row and moves from x 630 to 535 to make room; the pictures
  // are 96 wide, so the two stand side by side.
  PictureBook& book = PictureBook::game();
  // A skin is drawn with its frame; the classic look (0) has no picture.
  if (gs.quessa_skin > 0 && gs.quessa_skin < 5000)
    d.sprite(book.get("skin_quessa"), static_cast<int>(gs.quessa_skin), gs.kbn_skin != 0 ? 535 : 630, 365);
  if (gs.pelloc_skin > 0 && gs.pelloc_skin < 5000)
    d.sprite(book.get("skin_pelloc"), static_cast<int>(gs.pelloc_skin), 630, 500);
  if (gs.kbn_skin > 0) d.sprite(book.get("skin_kobbin"), static_cast<int>(gs.kbn_skin), 630, 365);
}

// A text over the home scene, on a dark plate of its own size so that it reads on any land.
void text_on_plate(Draw& d, double y, std::string_view text) {
  // One style serves both measuring and drawing; with two different ones the plate would not fit
  // its text. A text 200 wide gets a plate from 360 - 100 - 18 = 242 to 478.
  const TextStyle st = style(kLabel, HAlign::Center, FontRole::Large, kLargeFont);
  const Size size = d.text_size(text, st);
  d.round_rect({360 - size.w / 2 - 18, y - 8, 360 + size.w / 2 + 18, y + size.h + 8}, 16, {6, 12, 14, 255}, 0.62);
  d.text(360, y, text, st);
}

void welcome_and_hint(Draw& d, const GameState& gs) {
  // The welcome disappears once stg[10] is no longer 0, the same entry that has to reach 1 for the
  // first hint.
  if (gs.stg[10] == 0) text_on_plate(d, 320, front_text::kWelcome);
  std::string_view hint = home_hint(gs);
  if (!hint.empty()) text_on_plate(d, 650, hint);
}

// The body from 250 to 690 holds exactly 11 rows of 40, with 10 lines between them. A twelfth row
// would start at 700, below the body, so adding one means enlarging the fill and the line count
// too.
void information_table(Draw& d, const GameState& gs) {
  d.fill_rect({15, 195, 705, 250}, {84, 61, 10, 255});
  d.text(360, 205, "= INFORMATION =", style(kPaleYellow, HAlign::Center, FontRole::Large, kLargeFont));
  d.fill_rect({15, 250, 705, 690}, {4, 13, 14, 255});
  for (int i = 0; i < 10; ++i) d.fill_rect({25, 288.0 + 40 * i, 695, 290.0 + 40 * i}, {40, 56, 58, 255});
  // The rows hold only views of their labels, so this joined string needs a name that lives until
  // the table is drawn; a temporary would leave its view dangling.
  const std::string boss = std::string(kFinalBossName) + ": ";
  const std::array<std::pair<std::string_view, double>, 11> rows = {{
      {"Total experience :", gs.tot_exp},
      {boss, gs.devil},
      {"Total Monster : ", gs.tot_mon},
      {"Total Gold : ", gs.tot_gold},
      {"Total Zek : ", gs.tot_zek},
      {"Kobbin's Attack Damage: ", gs.tot_kb_atk},
      {"Kobbin's Ability Power : ", gs.tot_kb_spl},
      {"Quessa's Attack Power : ", gs.tot_quessa_atk},
      {"Pelloc's Ability Power : ", gs.tot_pelloc_spl},
      {"Tower's Attack Damage : ", gs.tot_tow_atk},
      {"Dragon Hunt : ", gs.dragon_kill},
  }};
  for (std::size_t r = 0; r < rows.size(); ++r) {
    double y = 260.0 + 40.0 * static_cast<double>(r);
    d.text(30, y, rows[r].first, style(kLabel, HAlign::Left));
    // Rounding down first keeps display_number from adding decimals: 12.7 shows as 12.
    d.text(690, y, n(std::floor(rows[r].second)), style(kGoldBrown, HAlign::Right));
  }
}

void captions(Draw& d) {
  static constexpr std::array<std::pair<double, std::string_view>, 5> kCaptions = {
      {{120, " Rank"}, {240, " Achievement"}, {360, " Inform"}, {480, " Story"}, {600, " Help"}}};
  // The x values repeat the 120 * k at which HomeLoad::on_create places the buttons, and the order
  // follows Home's faces 1 to 5.
  for (const auto& [x, text] : kCaptions) d.text(x, 785, text, style(kLabel, HAlign::Center));
  d.text(360, 1230, "Caution : Data deleted when game is deleted is also removed!", style(kLabel, HAlign::Center));
}

}  // namespace

// The result is empty when no hint applies, and welcome_and_hint then draws no plate. The views
// point to string literals, so they stay valid after the return.
std::string_view home_hint(const GameState& gs) {
  // Each hint follows the progress that opens its purchase; where two apply, the later
  // one is shown.
  std::string_view hint;
  if (gs.stg[10] >= 1 && gs.quessa_skin == 10000) hint = "Fight with Quessa!";
  // The later assignment wins: with stg[10] and stg[50] at 1 and both skins at 10000, the result
  // is Pelloc's hint.
  if (gs.stg[50] >= 1 && gs.pelloc_skin == 10000) hint = "Fight with Pelloc!";
  if (gs.stg[170] >= 1 && gs.tower == 0) hint = "Build a Tower!";
  return hint;
}

// Starts in the normal view, which matches the btn of 0 that Home sets for its information button.
void HomeLoad::on_create() {
  menu = 0;
  World& w = world();
  w.create<Enter1>(190, 1069)->set_face(Enter1::kAdventure);
  w.create<Enter1>(530, 1069)->set_face(Enter1::kHunt);
  // The loop relies on the order of Home's Face enum: kLeaderboards to kHelp are 1 to 5, giving x
  // 120 to 600. A face inserted between them would shift the buttons away from their captions.
  for (int k = Home::kLeaderboards; k <= Home::kHelp; ++k) w.create<Home>(120.0 * k, 745)->set_face(k);
}

void HomeLoad::on_draw(Draw& d) {
  const GameState& gs = game_state(*this);
  if (menu == 0) {
    // The scene is the background, so it has to come before the panels and texts.
    draw_home_scene(d, gs);
    status_panels(d, gs);
    welcome_and_hint(d, gs);
  }
  if (menu == 2) information_table(d, gs);
  captions(d);
}

}  // namespace vm
