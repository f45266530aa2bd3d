// Hpbody: the hero's body line, a strip 720 px wide and 10 px high across the field in front
// of the hero. Melee monsters stop and strike at it, ranged monsters measure their range to
// it, and while the hero is down a monster that reaches it costs the nexus a life. Its place
// is fixed here, once, because every monster outline and range is balanced against it.
//
// It also keeps the hero's life. Health at or below 0 puts the hero down: his pictures are
// hidden and a revive countdown runs, at whose end he stands again with full health and
// mana. In a campaign battle the attack button's fire permission and trap mode are held off
// on every frame of the down state; in a dragon hunt the controls keep working, the end of
// the countdown is the defeat (the line opens the stage result itself), and only the
// Revive spell (countdown -1) brings him back.
// The low-health overlay is up while health is at or below 30 % of its maximum.
#pragma once

#include "game/depth.h"
#include "platform/entity.h"

namespace vm {

class Hpbody final : public Kind<Hpbody> {
 public:
  static constexpr std::string_view kName = "Hpbody";
  static constexpr int kDepth = depth::kBodyLine;

  // The strip's top edge; it spans y kTop to kTop + kHeight across the whole field.
  static constexpr double kTop = 820;
  static constexpr double kHeight = 10;
  static constexpr double kLowHealth = 0.3;  // share of the maximum that raises the overlay

  // 1 while the hero lives, 0 while he is down. Monsters read it at every strike and shot.
  double kb_live = 1;
  double kb_live_step = 0;  // revive countdown; the game state's length at creation
  double sound = 1;         // the next death plays the death voice
  double death = 1;         // the next death raises the death overlay
  double damage = 2;        // 2 watching, 0 while the low-health overlay is up

  // Takes the touch-area square, scaled to the strip, at the line's place.
  void on_create() override;
  void on_update() override;
  void on_draw(Draw&) override {}  // a hit area only

 private:
  void fall();
  void revive();
  void watch_health();
};

// The death overlay over the whole screen while the hero is down. It washes the field but
// lies under the battle display, so the revive countdown and the controls (which work on in
// a hunt) stay clear.
class Death final : public Kind<Death> {
 public:
  static constexpr std::string_view kName = "Death";
  static constexpr int kDepth = depth::kDisplay + 20;
  void on_create() override;
};

// The low-health overlay: a red edge round the screen, over the death overlay when both are
// up, under the battle display.
class Damage final : public Kind<Damage> {
 public:
  static constexpr std::string_view kName = "Damage";
  static constexpr int kDepth = depth::kDisplay + 10;
  void on_create() override;
};

}  // namespace vm
