// Ui: the battle display, standing on every battle screen (campaign stages and the dragon
// hunt). It draws the hero's gauges and numbers, the nexus lives, the stage label, the
// crafted skills' charges and, in stage 1, the timed tutorial; it adds the banner advert and
// runs the battle music; and it creates the battle's standing controls: the pause button, the
// nexus gauge, the buff tickers and the four crafted-skill buttons.
#pragma once

#include <span>
#include <string_view>

#include "game/depth.h"
#include "platform/draw.h"
#include "platform/entity.h"

namespace vm {

class Ui final : public Kind<Ui> {
 public:
  static constexpr std::string_view kName = "Ui";
  // In front of the battle's buttons, whose counts it draws over their corners, and of the
  // stage controller's time bar, which its stage label stands on (the top bar leaves the
  // bar a window); the pause button stands in front of it.
  static constexpr int kDepth = depth::kDisplay - 6;

  // The loss bars: the health (mana) they show, falling toward the real value by the drain
  // per frame, a full gauge in five seconds.
  double kb_hppre = 0, kb_hpspd = 0;
  double kb_manapre = 0, kb_manaspd = 0;
  // The tutorial's count: +1 in every frame the display draws while `stage_name` is 1.
  double step = 0;

  void on_create() override;
  void on_screen_start() override;
  void on_screen_end() override;
  void on_draw(Draw& draw) override;

 private:
  void draw_counters(Draw& draw);
  void draw_gauges(Draw& draw);
  void draw_status(Draw& draw);
  void draw_tutorial(Draw& draw);

  double m_gauge_w = 0, m_hp_h = 0, m_mana_h = 0;
  double m_shade_w = 0, m_shade_h = 0;
};

// Nexus: the nexus gauge at (360, 1080): the dark crystal drawn whole at (360, 1110) and the
// lit crystal over it, cut from the top to the share of lives left, from (310, 1060).
class Nexus final : public Kind<Nexus> {
 public:
  static constexpr std::string_view kName = "Nexus";
  // Just behind the display, whose lives count stands over the crystal.
  static constexpr int kDepth = depth::kDisplay + 1;

  void on_create() override;
  void on_draw(Draw& draw) override;

 private:
  double m_w = 0, m_h = 0;
};

// One line of the stage-1 tutorial: shown while the count lies strictly between `from` and
// `to`; the hand, when there is one, at a point or at the oldest Mon2 with an offset.
struct TutorialLine {
  int from, to;
  const char* text;  // nullptr: the hand alone
  double x, y;
  enum class Hand { None, AtPoint, AtMon2 } hand;
  double hand_x, hand_y;  // the point, or the offset from the Mon2
  bool mirrored;
  double turn;  // degrees, counter-clockwise
};
std::span<const TutorialLine> tutorial_lines();

// The level's text style in its badge by the face: sized by its digits to fit the badge.
TextStyle level_style(std::string_view level);
// The frame of the revive countdown's plate for the whole seconds it shows.
int countdown_frame(double seconds, double dragon_stage);

}  // namespace vm
