// FloatingNumber: the short-lived figures that show a hit, a kill's gold or a Zek drop. A
// figure holds no number of its own: it draws what its row computes from the game state at
// that moment, drifts by its row's rule and goes after 30 updates. The coin burst GoldEf
// (every kill) and the looping fire EffFire stand beside them. None of them touches the
// game state or takes part in contacts.
#pragma once

#include <string_view>

#include "game/depth.h"
#include "platform/color.h"
#include "platform/draw.h"
#include "platform/entity.h"
#include "state/game_state.h"

namespace vm {

// What a figure kind shows and how it moves. Drifts are per update, with k the countdown
// after its decrease: a vertical move of (k / 30 + v) * vdir and a horizontal one of
// (k / 30 + h) * hdir (vdir 1 = down, -1 = up; hdir 1 = right, -1 = left, 0 = none).
struct FigureRow {
  double (*value)(const GameState&);
  Color colour;
  int vdir;
  double v;
  int hdir;
  double h;
  double text_dx = 0, text_dy = 0;     // the text's top-left corner from the position
  std::string_view picture = {};       // drawn at the position plus the offset below
  double picture_dx = 0, picture_dy = 0;
  int picture_frame = 0;
  bool fades = false;                  // starts 30 px lower; its picture fades by 0.05 an update
  double min_shown = 0;                // the text shows only above this value
};

// The figure font in a figure's colour, with its solid rim. Every figure is also drawn over
// its drop shadow: the text again in kFigureShadow, offset by (kFigureShadowDx, kFigureShadowDy).
TextStyle figure_style(Color colour);
inline constexpr int kFigureSize = 35;
inline constexpr Color kFigureShadow{0, 0, 0, 255};
inline constexpr double kFigureShadowAlpha = 0.75;
inline constexpr double kFigureShadowDx = 2, kFigureShadowDy = 3;

class FloatingNumber : public Kind<FloatingNumber> {
 public:
  static constexpr std::string_view kName = "FloatingNumber";
  static constexpr int kDepth = depth::kFigure;
  static constexpr int kLife = 30;

  int step = kLife;               // updates left
  double picture_alpha = 1;       // the fading figures' picture

  void on_create() override;
  void on_update() override;
  void on_draw(Draw& draw) override;

  virtual const FigureRow& row() const = 0;
  // The whole number the figure shows now.
  long long shown() const;
};

// The gold of the last kill, with a coin.
class Gold final : public Kind<Gold, FloatingNumber> {
 public:
  static constexpr std::string_view kName = "Gold";
  const FigureRow& row() const override;
};

// A critical hero hit, over the critical mark.
class Cre final : public Kind<Cre, FloatingNumber> {
 public:
  static constexpr std::string_view kName = "Cre";
  const FigureRow& row() const override;
};

// A Zek drop: the icon, and the amount when above 1.
class ZekDrop final : public Kind<ZekDrop, FloatingNumber> {
 public:
  static constexpr std::string_view kName = "ZekDrop";
  const FigureRow& row() const override;
};

// A normal hero hit.
class Atk final : public Kind<Atk, FloatingNumber> {
 public:
  static constexpr std::string_view kName = "Atk";
  const FigureRow& row() const override;
};

// A trap hit.
class Spl final : public Kind<Spl, FloatingNumber> {
 public:
  static constexpr std::string_view kName = "Spl";
  const FigureRow& row() const override;
};

// A tower hit (and a second one at a tower kill).
class TowerDmg final : public Kind<TowerDmg, FloatingNumber> {
 public:
  static constexpr std::string_view kName = "TowerDmg";
  const FigureRow& row() const override;
};

// The first ally's shot.
class AtkQuessa final : public Kind<AtkQuessa, FloatingNumber> {
 public:
  static constexpr std::string_view kName = "AtkQuessa";
  const FigureRow& row() const override;
};

// Its splinter.
class AtkQuessa1 final : public Kind<AtkQuessa1, FloatingNumber> {
 public:
  static constexpr std::string_view kName = "AtkQuessa1";
  const FigureRow& row() const override;
};

// The second ally's blast.
class AtkPelloc final : public Kind<AtkPelloc, FloatingNumber> {
 public:
  static constexpr std::string_view kName = "AtkPelloc";
  const FigureRow& row() const override;
};

// A storm bolt.
class StormEff final : public Kind<StormEff, FloatingNumber> {
 public:
  static constexpr std::string_view kName = "StormEff";
  const FigureRow& row() const override;
};

// A beam column.
class Beam1Eff final : public Kind<Beam1Eff, FloatingNumber> {
 public:
  static constexpr std::string_view kName = "Beam1Eff";
  const FigureRow& row() const override;
};

// A Quorl burst.
class Quorl1Eff final : public Kind<Quorl1Eff, FloatingNumber> {
 public:
  static constexpr std::string_view kName = "Quorl1Eff";
  const FigureRow& row() const override;
};

// The coin burst of a kill: plays the gold sound and one run of its animation.
class GoldEf final : public Kind<GoldEf> {
 public:
  static constexpr std::string_view kName = "GoldEf";
  static constexpr int kDepth = depth::kFigure;
  void on_create() override;
  void on_animation_end() override;
};

// A looping fire animation; nothing creates it yet, a screen may stand one.
class EffFire final : public Kind<EffFire> {
 public:
  static constexpr std::string_view kName = "EffFire";
  static constexpr int kDepth = depth::kShot;
  void on_create() override;
};

}  // namespace vm
