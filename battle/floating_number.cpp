// Floating figures, the coin burst and the fire (see floating_number.h).
#include "battle/floating_number.h"

#include <cmath>
#include <string>

#include "battle/hit_damage.h"
#include "game/sounds.h"
#include "platform/draw.h"
#include "platform/picture_book.h"
#include "state/game_access.h"

namespace vm {

namespace {

namespace hd = hit_damage;

constexpr Color kYellow{255, 255, 0, 255};
constexpr Color kRed{255, 0, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};
constexpr Color kCyan{0, 255, 255, 255};
constexpr Color kOrange{255, 160, 64, 255};
constexpr Color kPurple{128, 0, 128, 255};
constexpr Color kMagenta{255, 0, 255, 255};

// value, colour, vdir, v, hdir, h, then the optional text and picture placement.
const FigureRow kGoldRow{[](const GameState& gs) { return gs.mongold; }, kYellow, -1, 1, 0, 0,
                         0, 0, "coin", 60, 10};
const FigureRow kCreRow{[](const GameState& gs) { return hd::hero_shot(gs, true); }, kRed, 1, 1, -1,
                        0.5, 0, 0, "cre_mark", 0, 0, 0, true};
const FigureRow kZekDropRow{[](const GameState& gs) { return gs.zek_add; }, kBlue, 1, 2, 1, 1, 5, 5,
                            "zek_icon", 0, 0, 1, true, 1};
const FigureRow kAtkRow{[](const GameState& gs) { return hd::hero_shot(gs, false); }, kWhite, 1, 1, -1,
                        0.5};
const FigureRow kSplRow{hd::trap, kBlue, 1, 1.5, 0, 0, 0, 10};
const FigureRow kTowerDmgRow{hd::tower_shot, kCyan, 1, 1, 1, 0.5};
const FigureRow kAtkQuessaRow{hd::quessa_shot, kOrange, 1, 1, -1, 1};
const FigureRow kAtkQuessa1Row{hd::quessa_splinter, kOrange, 1, 1, 1, 1};
const FigureRow kAtkPellocRow{hd::pelloc_blast, kPurple, 1, 2, 0, 0};
const FigureRow kStormEffRow{hd::storm, kRed, 1, 2, 0, 0};
const FigureRow kBeam1EffRow{hd::beam, kBlack, 1, 2, 0, 0};
const FigureRow kQuorl1EffRow{hd::quorl_burst, kMagenta, 1, 2, 0, 0};

}  // namespace

const FigureRow& Gold::row() const { return kGoldRow; }
const FigureRow& Cre::row() const { return kCreRow; }
const FigureRow& ZekDrop::row() const { return kZekDropRow; }
const FigureRow& Atk::row() const { return kAtkRow; }
const FigureRow& Spl::row() const { return kSplRow; }
const FigureRow& TowerDmg::row() const { return kTowerDmgRow; }
const FigureRow& AtkQuessa::row() const { return kAtkQuessaRow; }
const FigureRow& AtkQuessa1::row() const { return kAtkQuessa1Row; }
const FigureRow& AtkPelloc::row() const { return kAtkPellocRow; }
const FigureRow& StormEff::row() const { return kStormEffRow; }
const FigureRow& Beam1Eff::row() const { return kBeam1EffRow; }
const FigureRow& Quorl1Eff::row() const { return kQuorl1EffRow; }

void FloatingNumber::on_create() {
  step = kLife;
  picture_alpha = 1;
  if (row().fades) y += 30;
}

void FloatingNumber::on_update() {
  const FigureRow& r = row();
  --step;
  const double k = step;
  y += (k / 30 + r.v) * r.vdir;
  if (r.hdir != 0) x += (k / 30 + r.h) * r.hdir;
  if (r.fades) picture_alpha -= 0.05;
  if (step <= 0) destroy();
}

long long FloatingNumber::shown() const {
  return static_cast<long long>(std::trunc(row().value(game_state(*this))));
}

void FloatingNumber::on_draw(Draw& draw) {
  const FigureRow& r = row();
  // The picture goes under the text, so a fading mark never hides the number.
  if (!r.picture.empty() && picture_alpha > 0)
    draw.sprite(PictureBook::game().get(r.picture), r.picture_frame, x + r.picture_dx,
                y + r.picture_dy, 1, 1, 0, kWhite, r.fades ? picture_alpha : 1);
  if (r.min_shown > 0 && r.value(game_state(*this)) <= r.min_shown) return;
  TextStyle st;
  st.font = FontRole::Number;
  st.color = r.colour;
  // Black figures (the beam) get a light rim, every other colour the usual dark one.
  if (r.colour == kBlack) st.outline_color = {255, 255, 255, 220};
  draw.text(x + r.text_dx, y + r.text_dy, std::to_string(shown()), st);
}

void GoldEf::on_create() {
  play_sound(world(), snd::kGold);
  show("gold_burst", 0.2);
}

void GoldEf::on_animation_end() { destroy(); }

void EffFire::on_create() { show("fire", 0.5); }

}  // namespace vm
