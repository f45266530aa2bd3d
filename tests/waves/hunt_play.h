// Helpers of the dragon hunt tests: a running game that opens the hunt's select screen or
// battle screen, finds the hunt controller and its dragon, and kills the dragon as a damage
// source would.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/kill_reward.h"
#include "battle/monster.h"
#include "game/screens.h"
#include "platform/draw.h"
#include "tests/waves/stage_play.h"
#include "waves/dragon/stage_dragon.h"

namespace vm::waves::testing {

class HuntFixture : public StageFixture {
 protected:
  void open_select() { world.open_screen(kSelectDragonScreen); }
  void open_hunt() { world.open_screen(kDragonScreen); }

  StageDragon* hunt() const {
    std::vector<Entity*> c = world.members(StageDragon::info());
    return c.empty() ? nullptr : static_cast<StageDragon*>(c.front());
  }
  int hunt_frame() const { return hunt() ? hunt()->step : -1; }
  Monster* dragon() const { return hunt() ? dynamic_cast<Monster*>(world.peek(hunt()->dragon())) : nullptr; }

  // Plays until the hunt has run frame `n` (or its result has opened).
  void hunt_to(int n) {
    while (hunt_frame() < n && !result_open()) play();
  }
  // The killing hit: what every damage source does when it leaves the health at 0 or less.
  void kill_dragon() {
    Monster* d = dragon();
    ASSERT_NE(d, nullptr);
    d->monhp = 0;
    KillReward::pay(*d, std::nullopt);
  }
  // Keeps the dragon where it is (it walks toward the hero otherwise).
  void hold_dragon() {
    if (Monster* d = dragon()) d->speed = 0;
  }
  // A won hunt from the start: the dragon killed on frame `kill_at`, played to the result.
  void win_hunt(int kill_at = 50) {
    open_hunt();
    hunt_to(kill_at);
    kill_dragon();
    play_to_result(200);
  }
};

// Records the texts drawn.
class TextProbe final : public NullDraw {
 public:
  void text(double x, double y, std::string_view s, const TextStyle& st) override {
    texts.emplace_back(s);
    NullDraw::text(x, y, s, st);
  }
  bool drew(std::string_view s) const {
    for (const std::string& t : texts)
      if (t == s) return true;
    return false;
  }
  std::vector<std::string> texts;
};

}  // namespace vm::waves::testing
