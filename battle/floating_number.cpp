// Floating figures, the coin burst and the fire (see floating_number.h).
#include "battle/floating_number.h"

#include <algorithm>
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
  // Play keeps every figure far inside a long long; only an edited save gets past it, and
  // its figure then shows at the limit rather than as whatever an overflowing cast gives.
  constexpr double kLimit = 9e18;
  const double v = std::trunc(row().value(game_state(*this)));
  if (std::isnan(v)) return 0;
  return static_cast<long long>(std::clamp(v, -kLimit, kLimit));
}

void FloatingNumber::on_draw(Draw& draw) {
  const FigureRow& r = row();
  // The picture goes under the text, so a fading mark never hides the number.
  if (!r.picture.empty() && picture_alpha > 0)
    draw.sprite(PictureBook::game().get(r.picture), r.picture_frame, x + r.picture_dx,
                y + r.picture_dy, 1, 1, 0, kWhite, r.fades ? picture_alpha : 1);
  if (r.min_shown > 0 && r.value(game_state(*this)) <= r.min_shown) return;
  const std::string text = std::to_string(shown());
  const TextStyle st = figure_style(r.colour);
  // A dark copy a little below and to the right first: the drop shadow that keeps a figure
  // apart from the field, the monsters and the figures it lands on.
  TextStyle shadow = st;
  shadow.color = kFigureShadow;
  shadow.outline_color = kFigureShadow;
  shadow.alpha = kFigureShadowAlpha;
  draw.text(x + r.text_dx + kFigureShadowDx, y + r.text_dy + kFigureShadowDy, text, shadow);
  draw.text(x + r.text_dx, y + r.text_dy, text, st);
}

TextStyle figure_style(Color colour) {
  TextStyle st;
  st.font = FontRole::Number;
  // A little larger than the number font's own size, so that its rim is 3 pixels.
  st.size = kFigureSize;
  st.color = colour;
  st.outline = true;
  // A solid rim: black for every colour but black itself (the beam), which gets a white one.
  st.outline_color = colour == kBlack ? Color{255, 255, 255, 255} : Color{0, 0, 0, 255};
  return st;
}

void GoldEf::on_create() {
  play_sound(world(), snd::kGold);
  show("gold_burst", 0.2);
}

void GoldEf::on_animation_end() { destroy(); }

void EffFire::on_create() { show("fire", 0.5); }

}  // namespace vm
