// FloatingNumber: the short-lived figures that show a hit, a kill's gold or a Zek drop. A
// figure holds no number of its own: it draws what its row computes from the game state at
// that moment, drifts by its row's rule and goes after 30 updates. The coin burst GoldEf
// (every kill) and the looping fire EffFire stand beside them. None of them touches the
// game state or takes part in contacts.
#pragma once

#include <string_view>

#include "game/depth.h"
#include "platform/color.h"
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

#define VM_FIGURE_KIND(Name)                                            \
  class Name final : public Kind<Name, FloatingNumber> {                \
   public:                                                              \
    static constexpr std::string_view kName = #Name;                    \
    const FigureRow& row() const override;                              \
  }

VM_FIGURE_KIND(Gold);        // the gold of the last kill, with a coin
VM_FIGURE_KIND(Cre);         // a critical hero hit, over the critical mark
VM_FIGURE_KIND(ZekDrop);     // a Zek drop: the icon, and the amount when above 1
VM_FIGURE_KIND(Atk);         // a normal hero hit
VM_FIGURE_KIND(Spl);         // a trap hit
VM_FIGURE_KIND(TowerDmg);    // a tower hit (and a second one at a tower kill)
VM_FIGURE_KIND(AtkQuessa);   // the first ally's shot
VM_FIGURE_KIND(AtkQuessa1);  // its splinter
VM_FIGURE_KIND(AtkPelloc);   // the second ally's blast
VM_FIGURE_KIND(StormEff);    // a storm bolt
VM_FIGURE_KIND(Beam1Eff);    // a beam column
VM_FIGURE_KIND(Quorl1Eff);   // a Quorl burst

#undef VM_FIGURE_KIND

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
