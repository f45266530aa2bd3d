/*
 * Spends level points on six stats, takes them back for Zek, and builds and draws the tab for
 * both. A stat button warns at the press if no point is left, and its act calls point, which
 * raises the total, counts the point and saves. The reset button only opens ResetBox. Counts and
 * totals live in GameState, and draw_stat_tab reads them afresh on each call, so a spent point
 * shows at the next drawing.
 */
#include "shop/stat_points.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/sounds.h"
#include "platform/picture_book.h"
#include "shop/reset_dialog.h"
#include "shop/shop_tables.h"
#include "shop/shop_text.h"
#include "state/game_access.h"

namespace vm {
namespace {

using shop::shown;

// The gain tables are indexed by points already spent: with 3 spent, entry 3 is the gain of the
// fourth. The clamp holds a count of 20 or more at entry 19, which matters because draw_stat_tab
// does the lookup even for a stat at its cap.
int spent_index(double count) { return std::clamp(static_cast<int>(std::floor(count)), 0, 19); }

// Buttons count from 1 and the table from 0, so pointbtn must be 1 to 6. The result refers into
// gs, so adding to it changes the stored count.
double& count_of(GameState& gs, int pointbtn) {
  return gs.*shop::stats()[static_cast<std::size_t>(pointbtn - 1)].count;
}
double cap_of(const GameState& gs, int pointbtn) {
  return gs.*shop::stats()[static_cast<std::size_t>(pointbtn - 1)].cap;
}

}  // namespace

void point(World& w, int pointbtn) {
  GameState& gs = game_state(w);
  if (pointbtn >= 1 && pointbtn <= 6) {
    const shop::PointTables& t = shop::point2();
    double& count = count_of(gs, pointbtn);
    if (gs.state_point > 0 && count < cap_of(gs, pointbtn)) {
      // Taken before the count rises; afterwards it would select the next point's gain.
      std::size_t n = static_cast<std::size_t>(spent_index(count));
      switch (pointbtn) {
        case 1: gs.kb_atk_tt += t.patk[n]; break;
        // Attack speed is held as a time, shown as 30 / kb_atkspd_tt, so a faster attack means a
        // smaller number. The cooldown in case 4 falls likewise.
        case 2: gs.kb_atkspd_tt -= t.pasp; break;
        case 3:
          gs.kb_mushroom_tt += t.pspl[n];
          gs.mon_sp_time += t.psptime;
          break;
        case 4: gs.kb_delaysk_tt -= t.pcoo; break;
        case 5:
          gs.kb_mana_tt += t.pmam;
          gs.kb_mushquantitymax += 1;
          break;
        case 6: gs.kb_manain_tt += t.pmai; break;
      }
      gs.state_point -= 1;
      count += 1;
      play_sound(w, snd::kUpgrade);
    }
  }
  // Both saves run on every call, even when no point was spent.
  save0(w);
  save_gold(w);
}

// Tests level, then Zek, then whether any point is spent, and the first failure picks the notice.
// Nothing changes before all three pass, so a refusal costs nothing.
int stat_reset(World& w) {
  GameState& gs = game_state(w);
  int refusal = 0;
  double spent = gs.patk + gs.pasp + gs.pspl + gs.pcoo + gs.pmam + gs.pmai;
  if (gs.kb_lv < shop::kResetLevel) refusal = 17;
  else if (gs.zek < shop::kResetZek) refusal = 5;
  else if (spent == 0) refusal = 18;
  if (refusal) {
    show_message(w, refusal);
    play_sound(w, snd::kShopRefusal);
    return refusal;
  }
  gs.zek -= shop::kResetZek;
  play_sound(w, snd::kUpgrade);
  gs.state_point += spent;
  // Copied first, because the next line clears the counts and the steps below still need them.
  const double atk = gs.patk, asp = gs.pasp, spl = gs.pspl, coo = gs.pcoo, mam = gs.pmam, mai = gs.pmai;
  gs.patk = gs.pasp = gs.pspl = gs.pcoo = gs.pmam = gs.pmai = 0;
  // Attack and trap power drop by the amount for the points spent, which keeps what was added from
  // elsewhere. The other stats are set to their base values. A stat without points is left alone.
  if (atk > 0) gs.kb_atk_tt -= shop::attack_total(static_cast<int>(std::floor(atk)));
  if (asp > 0) gs.kb_atkspd_tt = shop::kBaseAtkSpd;
  if (spl > 0) {
    gs.mon_sp_time = shop::kBaseSlow;
    gs.kb_mushroom_tt -= shop::trap_total(static_cast<int>(std::floor(spl)));
  }
  if (coo > 0) gs.kb_delaysk_tt = shop::kBaseCool;
  if (mam > 0) {
    gs.kb_mana_tt = shop::kBaseMana;
    gs.kb_mushquantitymax = shop::kBaseTraps;
  }
  if (mai > 0) gs.kb_manain_tt = shop::kBaseManaIn;
  return 0;
}

// ---- stat buttons ----

void StatButton::on_create() {
  look("shop_point_buttons", 0);
  shrinks = false;
  pressed_face = -1;  // the pressed face shows only while a point is left
}

// A press without points only warns, and point tests the points again before it spends one.
void StatButton::pressed() {
  if (game_state(*this).state_point <= 0) {
    show_message(world(), 1);
    play_sound(world(), snd::kStatRefusal);
  } else {
    frame = 1;
  }
}

void StatButton::act() { point(world(), static_cast<int>(pointbtn)); }

// ---- the reset button ----

void LvReset::on_create() {
  look("shop_point_buttons", 2);
  shrinks = false;
}

void LvReset::pressed() {
  play_sound(world(), snd::kSelect);
  tint = shop::kPressedTint;
}

// Both release handlers restore the colour before the base class runs, so the button does not stay
// dark when the pointer is released elsewhere.
void LvReset::on_release(double x, double y) {
  tint = kWhite;
  ShopControl::on_release(x, y);
}

void LvReset::on_release_anywhere(double x, double y) {
  tint = kWhite;
  ShopControl::on_release_anywhere(x, y);
}

void LvReset::act() { world().create<ResetBox>(360, 560); }

// ---- the tab ----

namespace {

constexpr double kButtonX = 560, kIconX = 160, kLineX = 230;
constexpr double kRowStep = 120;
// A row's first two lines stand beside its button (100 wide): they end short of it.
constexpr double kLineRoom = kButtonX - 50 - 8 - kLineX;

}  // namespace

// The stat buttons step by 120 to match kRowStep: the last row's text starts at 310 + 600 = 910,
// beside the button at 935. Moving one means moving the other.
void create_stat_tab(World& w) {
  w.create<LvReset>(560, 265);
  w.create<PointAtk>(kButtonX, 335);
  w.create<PointAsp>(kButtonX, 455);
  w.create<PointSpl>(kButtonX, 575);
  w.create<PointCoo>(kButtonX, 695);
  w.create<PointMam>(kButtonX, 815);
  w.create<PointMai>(kButtonX, 935);
}

const std::vector<const KindInfo*>& stat_tab_kinds() {
  static const std::vector<const KindInfo*> kinds = {&LvReset::info(),  &PointAtk::info(), &PointAsp::info(),
                                                     &PointSpl::info(), &PointCoo::info(), &PointMam::info(),
                                                     &PointMai::info()};
  return kinds;
}

void draw_stat_tab(Draw& d, const GameState& gs) {
  using namespace shop;
  const PointTables& t = point2();
  text(d, 120, 250, "Level Point : " + shown(gs.state_point), style(FontRole::Headline, kYellow));
  const TextStyle line = style(FontRole::Small, kWhite, HAlign::Left, VAlign::Top, 21);
  const PictureDef& icons = PictureBook::game().get("shop_stat_icons");
  for (int r = 0; r < 6; ++r) {
    const int pointbtn = r + 1;
    const double count = gs.*stats()[static_cast<std::size_t>(r)].count;
    const double cap = gs.*stats()[static_cast<std::size_t>(r)].cap;
    const std::size_t n = static_cast<std::size_t>(spent_index(count));
    const double y0 = 310 + kRowStep * r;
    std::string l1, l2, l3;
    const std::string lv = "Lv. " + shown(count) + "/" + shown(cap);
    switch (pointbtn) {
      case 1:
        l1 = "Current Atk   " + shown(gs.kb_atk_tt);
        l2 = lv;
        l3 = "Level up  + " + shown(t.patk[n]);
        break;
      case 2:
        l1 = "Current Spd   " + shown(30 / gs.kb_atkspd_tt);
        l2 = lv;
        l3 = "Level up + 5% ";
        break;
      case 3:
        l1 = "Current Spl   " + shown(gs.kb_mushroom_tt);
        // Times are held in frames, 30 to a second, so 45 shows as 1.50s.
        l2 = lv + "   Slow down Time" + shown(gs.mon_sp_time / 30) + "s";
        l3 = "Level up  + " + shown(t.pspl[n]) + "#Slow down Time + " + shown(t.psptime / 30) + "s";
        break;
      case 4:
        l1 = "Current Cool   " + shown(gs.kb_delaysk_tt / 30) + "s";
        l2 = lv;
        l3 = "Level up  - " + shown(t.pcoo / 30) + "s";
        break;
      case 5:
        l1 = "Current Mana   " + shown(gs.kb_mana_tt);
        l2 = lv;
        l3 = "Level up  + " + shown(t.pmam) + " / Trap +1 Charge";
        break;
      case 6:
        l1 = "Current Mana Increase  " + shown(gs.kb_manain_tt * 100) + "%";
        l2 = lv;
        l3 = "Level up  + " + shown(t.pmai * 100) + "%";
        break;
    }
    // A raised stat (or the trap row's slow time with its decimals) can outgrow the room:
    // the line shrinks rather than run under the button.
    auto beside_button = [&](const std::string& s) {
      TextStyle st = line;
      const double w = d.text_size(s, st).w;
      if (w > kLineRoom) st.scale = kLineRoom / w;
      return st;
    };
    text(d, kLineX, y0, l1, beside_button(l1));
    text(d, kLineX, y0 + 30, l2, beside_button(l2));
    if (count < cap) text(d, kLineX, y0 + 60, l3, line);
    else text(d, kLineX, y0 + 60, "Maximum Level.", style(FontRole::Small, kYellow));
    // The row number is also the icon's frame, so the icons must follow the order of the stats
    // table.
    d.sprite(icons, r, kIconX, 350 + kRowStep * r);
  }
  text(d, 360, 1020, "Upgrade your stats to level points.",
       style(FontRole::Small, kYellow, HAlign::Center));
}

}  // namespace vm
