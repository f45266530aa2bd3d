// SkiconR, Mrground and TransBtn: the trap button, the field touch area and the toggle that
// decides whether a tap that finds no trap charge also ends trap mode.
//
// The trap button runs the mana regeneration (a share `kb_manain_tt` of the maximum a
// second) and the recharge of trap charges (one every `kb_delaysk_tt` frames while below
// the whole part of the maximum; the counter is the game state's `step`, kept between
// battles), and a press switches trap mode on. Every tap on the field reaches the field
// area, which first runs the hero's fire step and then, in trap mode, plants a trap at the
// touch point for one charge and `kb_mushmana` mana, with a 3-frame lock after each
// planting; a planting refused for want of mana or charges shows its notice.
#pragma once

#include "game/depth.h"
#include "platform/entity.h"

namespace vm {

class SkiconR final : public Kind<SkiconR> {
 public:
  static constexpr std::string_view kName = "SkiconR";
  static constexpr int kDepth = depth::kDisplay;

  static constexpr double kX = 430;
  static constexpr double kY = 1020;
  static constexpr double kScale = 1.2;
  static constexpr int kReadyFrame = 1;
  static constexpr int kGreyFrame = 2;

  double delaysk = 0;     // trap mode; planting needs both flags at 1
  double delaysk2 = 0;
  double delay_auto = 1;  // planting lock: 1 free, 0 for 3 frames after a planting
  double mana = 1;        // regeneration flag
  double atk_time = 0;    // the recharge bar's counter (counts in the drawing)

  void on_create() override;
  void on_update() override;
  void on_press(double x, double y) override;
  void on_draw(Draw& draw) override;
};

class Mrground final : public Kind<Mrground> {
 public:
  static constexpr std::string_view kName = "Mrground";
  static constexpr int kDepth = depth::kBodyLine;

  // The field from (10, 145) to (710, 925).
  static constexpr double kLeft = 10, kTop = 145, kRight = 710, kBottom = 925;
  static constexpr int kPlantLock = 3;

  void on_create() override;
  void on_press(double x, double y) override;
  void on_timer(int n) override;
  void on_draw(Draw&) override {}  // a touch area only

 private:
  void fire_step(double tx, double ty);
  void plant_step(double tx, double ty);
};

class TransBtn final : public Kind<TransBtn> {
 public:
  static constexpr std::string_view kName = "TransBtn";
  static constexpr int kDepth = depth::kDisplay;

  static constexpr double kX = 440;
  static constexpr double kY = 1130;

  void on_create() override;
  void on_update() override;
  void on_press(double x, double y) override;
};

}  // namespace vm
