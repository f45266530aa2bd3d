/*
 * Sells the Zek upgrades and draws the cells that list them. A button turns the game state into a
 * face and a dialog code; the dialog draws the offer for that code and, on an armed Yes, passes it
 * to zek1, which checks Zek and caps, changes the state and saves. Ownership and stage conditions
 * are tested when the code is chosen, not when the purchase is made. No result is handed back to
 * the buttons: they read the shared GameState again on updates while not armed, and the cells read
 * it on each draw.
 */
#include "shop/zek_purchases.h"

#include <array>

#include "game/sounds.h"
#include "shop/shop_tables.h"
#include "shop/shop_text.h"
#include "shop/spell_dialog.h"
#include "shop/zek_dialog.h"
#include "state/game_access.h"

namespace vm {

bool quessa_owned(const GameState& gs) { return gs.quessa_skin < shop::kNotOwned; }
bool pelloc_owned(const GameState& gs) { return gs.pelloc_skin < shop::kNotOwned; }
bool tower_built(const GameState& gs) { return gs.tower > 0; }
// The range test comes before the index, so a stage below 1 or above kStageCount counts as not
// cleared.
bool stage_cleared(const GameState& gs, int stage) {
  return stage >= 1 && stage <= kStageCount && gs.stg[static_cast<std::size_t>(stage)] >= 1;
}

namespace {

int refuse(World& w, int notice) {
  show_message(w, notice);
  play_sound(w, snd::kShopRefusal);
  return notice;
}

// One upgrade line (codes 11 to 13).
struct UpgradeLine {
  // Pointers to members let one routine serve Quessa, Pelloc and the tower: level is read and
  // raised by one, cap stops it, stat takes the gain.
  double GameState::*level;
  double GameState::*cap;
  double GameState::*stat;
  // Both take the level held before the purchase, so the step from level 4 to 5 uses gain(4) and
  // price(4).
  double (*gain)(double);
  double (*price)(double);
};

// The checks run in a fixed order: the end of the tables before the price is looked up, then Zek,
// then the line's own cap. A player below all_max who is short of Zek and also at the cap
// therefore gets notice 5, not 4. A refusal returns before any field changes.
int buy_upgrade(World& w, const UpgradeLine& line, bool tower) {
  GameState& gs = game_state(w);
  const double l = gs.*line.level;
  if (l >= gs.all_max) return refuse(w, 4);  // the tables end at entry 998
  if (gs.zek < line.price(l)) return refuse(w, 5);
  if (l >= gs.*line.cap) return refuse(w, 4);
  gs.*line.stat += line.gain(l);
  gs.zek -= line.price(l);
  gs.*line.level = l + 1;
  // Tested on the level before the purchase, so steps from level 0 up to kTowerTimeLevels - 1
  // shorten tower_apd and later ones add attack alone. The dialog uses the same test for its Spd
  // line.
  if (tower && l < shop::kTowerTimeLevels) gs.tower_apd -= shop::kZekTowerTime;
  play_sound(w, snd::kUpgrade);
  return 0;
}

// Changes the state without saving; zek1 saves. Codes 1 to 3 test only the price, so callers must
// have ruled out an uncleared stage or an earlier purchase, as the dialog_code methods do. The
// explaining codes 21 to 34 fall to the default and change nothing.
int make_purchase(World& w, int code) {
  GameState& gs = game_state(w);
  switch (code) {
    case 0: {
      const double n = gs.cre_lv;
      if (gs.zek < shop::zek_cre(n)) return refuse(w, 5);
      if (n >= gs.cre_lv_max || n >= shop::kZekCreEntries) return refuse(w, 4);
      gs.kb_atk_crep += shop::kZekCrep;
      gs.zek -= shop::zek_cre(n);
      gs.cre_lv = n + 1;
      play_sound(w, snd::kPurchase);
      return 0;
    }
    case 1:
      if (gs.zek < shop::kZekQuessa) return refuse(w, 5);
      // 0 lies below kNotOwned, so quessa_owned turns true and ZekChmpQuessaUp offers code 11
      // instead of 31.
      gs.quessa_skin = 0;
      gs.zek -= shop::kZekQuessa;
      gs.quessa_skin_buy0 = 1;
      play_sound(w, snd::kQuessaJoin);
      return 0;
    case 2:
      if (gs.zek < shop::kZekPelloc) return refuse(w, 5);
      gs.pelloc_skin = 0;
      gs.zek -= shop::kZekPelloc;
      gs.pelloc_skin_buy0 = 1;
      play_sound(w, snd::kPellocJoin);
      return 0;
    case 3:
      if (gs.zek < shop::kZekTower) return refuse(w, 5);
      // From here tower_built is true, so ZekTower changes from face 11 and code 3 to face 10 and
      // code 13.
      gs.tower = 1;
      gs.zek -= shop::kZekTower;
      play_sound(w, snd::kTowerBuild);
      return 0;
    case 11:
      return buy_upgrade(w, {&GameState::quessa_lv, &GameState::quessa_lv_max, &GameState::quessa_atk,
                             shop::zek_quessa_atk, shop::zek_quessa_atk_zek},
                         false);
    case 12:
      return buy_upgrade(w, {&GameState::pelloc_lv, &GameState::pelloc_lv_max, &GameState::pelloc_atk,
                             shop::zek_pelloc_atk, shop::zek_pelloc_atk_zek},
                         false);
    case 13:
      return buy_upgrade(w, {&GameState::tower_lv, &GameState::tower_lv_max, &GameState::tower_atk,
                             shop::zek_tower_atk, shop::zek_tower_atk_zek},
                         true);
    default:
      return 0;
  }
}

}  // namespace

int zek1(World& w, int zek_btn) {
  int notice = make_purchase(w, zek_btn);
  save0(w);
  save_gold(w);
  return notice;
}

// ---- the purchase buttons ----

void ZekButton::on_create() { look("shop_zek_buttons", state_face()); }

void ZekButton::on_press(double x, double y) {
  set_face(state_face());
  ShopControl::on_press(x, y);
}

void ZekButton::on_release(double x, double y) {
  set_face(state_face());
  ShopControl::on_release(x, y);
}

void ZekButton::on_release_anywhere(double x, double y) {
  set_face(state_face());
  ShopControl::on_release_anywhere(x, y);
}

void ZekButton::on_update() {
  // An armed button is left alone, so the pressed look is not overwritten while it is held.
  if (!armed) set_face(state_face());
}

void ZekButton::act() { open_zek_dialog(world(), dialog_code()); }

void ZekCre::on_create() {
  ZekButton::on_create();
  pressed_face = 3;
}

int ZekTower::state_face() const { return tower_built(game_state(*this)) ? 10 : 11; }
int ZekTower::dialog_code() const {
  const GameState& gs = game_state(*this);
  // The stage test comes first, so the tower's upgrades are also withheld with code 33 while stage
  // 170 is not cleared.
  if (!stage_cleared(gs, 170)) return 33;
  return tower_built(gs) ? 13 : 3;
}

int ZekChmpBuy::state_face() const { return quessa_owned(game_state(*this)) ? 1 : 4; }
int ZekChmpBuy::dialog_code() const {
  const GameState& gs = game_state(*this);
  // With stage 10 cleared, an unowned Quessa gives the priced code 1 and an owned one gives 21,
  // which only explains.
  if (!stage_cleared(gs, 10)) return 34;
  return quessa_owned(gs) ? 21 : 1;
}

int ZekChmpBuy2::state_face() const { return pelloc_owned(game_state(*this)) ? 2 : 5; }
int ZekChmpBuy2::dialog_code() const {
  const GameState& gs = game_state(*this);
  if (!stage_cleared(gs, 50)) return 34;
  return pelloc_owned(gs) ? 22 : 2;
}

int ZekChmpQuessaUp::state_face() const { return quessa_owned(game_state(*this)) ? 6 : 8; }
int ZekChmpQuessaUp::dialog_code() const { return quessa_owned(game_state(*this)) ? 11 : 31; }

int ZekChmpPellocUp::state_face() const { return pelloc_owned(game_state(*this)) ? 7 : 9; }
int ZekChmpPellocUp::dialog_code() const { return pelloc_owned(game_state(*this)) ? 12 : 32; }

// ---- the tab ----

void create_zek_tab(World& w) {
  w.create<ZekCre>(140, 350);
  w.create<ZekTower>(440, 350);
  w.create<ZekChmpBuy>(140, 480);
  w.create<ZekChmpQuessaUp>(440, 480);
  w.create<ZekChmpBuy2>(140, 610);
  w.create<ZekChmpPellocUp>(440, 610);
  // The left column takes faces 0 to 2 and the right 3 to 5, in the order in which draw_zek_tab
  // reads spells(), at heights 740, 860 and 980.
  for (int k = 0; k < 3; ++k) w.create<SpellItem>(140, 740 + 120.0 * k)->set_face(k);
  for (int k = 0; k < 3; ++k) w.create<SpellItem>(420, 740 + 120.0 * k)->set_face(3 + k);
}

const std::vector<const KindInfo*>& zek_tab_kinds() {
  static const std::vector<const KindInfo*> kinds = {&ZekCre::info(),          &ZekTower::info(),
                                                     &ZekChmpBuy::info(),      &ZekChmpQuessaUp::info(),
                                                     &ZekChmpBuy2::info(),     &ZekChmpPellocUp::info(),
                                                     &SpellItem::info()};
  return kinds;
}

namespace {

constexpr double kLeft = 200, kRight = 500, kLine = 25;
// Where a cell's text must end: the left cells before the right column's buttons (their
// left edge at 396), the right cells and the spells inside the panels (which end at 635),
// the boosts before the spell buttons (left edge 376).
constexpr double kLeftEnd = 390, kRightEnd = 630, kBoostEnd = 370;

// A cell's lines; line 3 of the first three panels is a Zek price behind the icon. The tab's
// texts are white but for the figures it names in yellow (the current values, the charges).
void zek_price(Draw& d, double cell_x, double y, const std::string& price) {
  using namespace shop;
  // A 22 wide icon centred 12 in spans cell_x + 1 to cell_x + 23, which leaves 2 before the text
  // at 25.
  currency_icon(d, Currency::Zek, cell_x + 12, y + 10, 22);
  text(d, cell_x + 25, y, price, style(FontRole::Small, kWhite, HAlign::Left, VAlign::Top, 19));
}

std::string level_figure(double v, double level) {
  return level >= shop::kUpgradeEntries ? std::string("MAX") : shop::shown(v);
}

}  // namespace

void draw_zek_tab(Draw& d, const GameState& gs) {
  using namespace shop;
  const TextStyle st = style(FontRole::Small, kWhite, HAlign::Left, VAlign::Top, 19);
  const TextStyle yellow = style(FontRole::Small, kYellow, HAlign::Left, VAlign::Top, 19);
  // Row j of a cell lies at top + 15 + 25 * j, so row 2 of the panel at 420 starts at 485. The
  // column's x also picks the right-hand limit: 200 gives 390, 500 gives 630.
  auto line = [&](double x, double top, int j, const std::string& s) {
    text_fit(d, x, top + 15 + kLine * j, s, st, x < kRight ? kLeftEnd : kRightEnd);
  };

  row_panel(d, {82, 290, 635, 410});
  row_panel(d, {82, 420, 635, 540});
  row_panel(d, {82, 550, 635, 670});
  row_panel(d, {82, 680, 635, 1040});
  text(d, 360, 268, "Upgrade your friends with Zek and get a buff effect!",
       style(FontRole::Small, kYellow, HAlign::Center));
  balances(d, gs);

  // Panel 1: critical chance and the tower.
  double top = 290;
  line(kLeft, top, 0, "lv." + shown(gs.cre_lv) + " / " + shown(gs.cre_lv_max));
  line(kLeft, top, 1, "+" + shown(kZekCrep) + " % Critical");
  zek_price(d, kLeft, top + 15 + 2 * kLine, shown(zek_cre(gs.cre_lv)));
  label_and_value(d, kLeft, top + 15 + 3 * kLine, "Current Critical", st, 320, shown(gs.kb_atk_crep) + "%", yellow,
                  kLeftEnd);
  if (!tower_built(gs)) {
    line(kRight, top, 0, "Brassik");
    line(kRight, top, 1, "Atk" + shown(gs.tower_atk));
    // The division turns tower_apd round, so a shorter value reads as a higher speed: 30 gives 1,
    // 15 gives 2.
    line(kRight, top, 2, "Spd" + shown(30 / gs.tower_apd));
    zek_price(d, kRight, top + 15 + 3 * kLine, shown(kZekTower));
  } else {
    line(kRight, top, 0, "Tower Upgrade");
    line(kRight, top, 1, "lv" + shown(gs.tower_lv) + " / " + shown(gs.tower_lv_max));
    zek_price(d, 580, top + 15 + kLine, level_figure(zek_tower_atk_zek(gs.tower_lv), gs.tower_lv));
    line(kRight, top, 2, "Spd" + shown(30 / gs.tower_apd));
    line(kRight, top, 3, "Atk" + shown(gs.tower_atk));
  }

  // Panel 2: Quessa.
  top = 420;
  const std::string quessa_stats = "Atk" + shown(gs.quessa_atk) + " /" + "Spd" + shown(30 / gs.quessa_apd);
  line(kLeft, top, 0, "Quessa");
  if (!quessa_owned(gs)) {
    line(kLeft, top, 1, quessa_stats);
    zek_price(d, kLeft, top + 15 + 2 * kLine, shown(kZekQuessa));
    line(kLeft, top, 3, "after stage10 clear");
  } else {
    line(kLeft, top, 1, std::string(kQuessaTitle));
    line(kLeft, top, 2, "Add damage mire Lv.10");
    line(kLeft, top, 3, quessa_stats);
  }
  line(kRight, top, 0, "lv." + shown(gs.quessa_lv) + " / " + shown(gs.quessa_lv_max));
  line(kRight, top, 1, "+" + level_figure(zek_quessa_atk(gs.quessa_lv), gs.quessa_lv) + " Atk");
  zek_price(d, kRight, top + 15 + 2 * kLine, level_figure(zek_quessa_atk_zek(gs.quessa_lv), gs.quessa_lv));
  label_and_value(d, kRight, top + 15 + 3 * kLine, "Current Atk", st, 580, shown(gs.quessa_atk), yellow,
                  kRightEnd);

  // Panel 3: Pelloc.
  top = 550;
  // Cool is pelloc_apd / 30, not its inverse as with Spd, so a lower figure is faster.
  const std::string pelloc_stats = "Spl" + shown(gs.pelloc_atk) + " /" + "Cool" + shown(gs.pelloc_apd / 30);
  line(kLeft, top, 0, "Pelloc");
  if (!pelloc_owned(gs)) {
    line(kLeft, top, 1, pelloc_stats);
    zek_price(d, kLeft, top + 15 + 2 * kLine, shown(kZekPelloc));
    line(kLeft, top, 3, "after stage50 clear");
  } else {
    line(kLeft, top, 1, std::string(kPellocTitle));
    line(kLeft, top, 3, pelloc_stats);
  }
  line(kRight, top, 0, "lv." + shown(gs.pelloc_lv) + " / " + shown(gs.pelloc_lv_max));
  line(kRight, top, 1, "+" + level_figure(zek_pelloc_atk(gs.pelloc_lv), gs.pelloc_lv) + " Spl");
  zek_price(d, kRight, top + 15 + 2 * kLine, level_figure(zek_pelloc_atk_zek(gs.pelloc_lv), gs.pelloc_lv));
  label_and_value(d, kRight, top + 15 + 3 * kLine, "Current Spl", st, 580, shown(gs.pelloc_atk), yellow,
                  kRightEnd);

  // Panel 4: the boosts and the spells, three blocks each.
  const std::array<double, 3> charges = {gs.heal, gs.revive, gs.barrier};
  // Blocks start at 695, 815 and 935. The price text is the fourth row, at 770 in the first block,
  // with its icon centred 10 lower at 780, the same offset zek_price uses.
  for (int k = 0; k < 3; ++k) {
    const double y0 = 695 + 120.0 * k;
    const SpellDef& boost = spells()[static_cast<std::size_t>(k)];
    const SpellDef& spell = spells()[static_cast<std::size_t>(3 + k)];
    const TextStyle name = style(FontRole::Small, kWhite, HAlign::Left, VAlign::Top, 20);
    text_fit(d, 200, y0, boost.name, name, kBoostEnd);
    const TextStyle small = style(FontRole::Small, kWhite, HAlign::Left, VAlign::Top, 16);
    text_fit(d, 200, y0 + kLine, boost.line2, small, kBoostEnd);
    text_fit(d, 200, y0 + 2 * kLine, boost.line3, small, kBoostEnd);
    currency_icon(d, Currency::Zek, 210, 780 + 120.0 * k, 22);
    text(d, 225, y0 + 3 * kLine, shown(boost.price), st);
    // charges[k] belongs to spell 3 + k, so heal, revive and barrier must stay in the order of the
    // spell table.
    label_and_value(d, 480, y0, spell.name, name, k == 2 ? 530 : 520,
                    shown(charges[static_cast<std::size_t>(k)]) + " 개",
                    style(FontRole::Small, kYellow, HAlign::Left, VAlign::Top, 20), kRightEnd);
    text_fit(d, 480, y0 + kLine, spell.line2, small, kRightEnd);
    text_fit(d, 480, y0 + 2 * kLine, spell.line3, small, kRightEnd);
    currency_icon(d, Currency::Zek, 490, 780 + 120.0 * k, 22);
    text(d, 505, y0 + 3 * kLine, shown(spell.price), st);
  }
}

}  // namespace vm
