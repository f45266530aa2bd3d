// Quorl and QuorlEff: the Quorl Portal at (550, 950) and its spawn pulse. The portal pulses
// between 1 and 1.2 times its size, sends a Quorlling up the field every 90 updates (13 in
// all) and closes on the update after its 1200th.
#pragma once

#include "game/depth.h"
#include "platform/entity.h"

namespace vm {

// The pulse that the portal and its spawn pulse share: 0.01 a frame between 1 and 1.2.
struct Pulse {
  double scale = 1;
  bool growing = true;
  void advance();
};

class Quorl final : public Kind<Quorl> {
 public:
  static constexpr std::string_view kName = "Quorl";
  static constexpr int kDepth = depth::kGround;
  static constexpr double kX = 550;
  static constexpr double kY = 950;
  static constexpr int kEvery = 90;
  static constexpr int kLength = 1200;

  double step = 0;  // updates so far

  void on_create() override;
  void on_update() override;
  void on_draw(Draw& draw) override;

 private:
  Pulse m_pulse;
};

class QuorlEff final : public Kind<QuorlEff> {
 public:
  static constexpr std::string_view kName = "QuorlEff";
  static constexpr int kDepth = depth::kGround - 1;
  static constexpr int kLife = 20;

  void on_create() override;
  void on_update() override;
  void on_timer(int) override { destroy(); }

 private:
  Pulse m_pulse;
};

}  // namespace vm
