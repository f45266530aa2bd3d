// Rank: the rank bar of the screens outside battle. It shows the rank tier earned by the
// chapters cleared ("Unranked", BRONZE 5 to CHALLENGER 1, "CHALLENGER", and the final
// stage's line once it has been won), the tier's emblem, chosen when the bar is created, and
// the gold and Zek balances. Creating it stops the battle music, which a stage result or a
// story page may leave playing on the way to a select page.
#pragma once

#include <string>
#include <vector>

#include "game/depth.h"
#include "platform/entity.h"
#include "state/game_state.h"

namespace vm {

class Rank final : public Kind<Rank> {
 public:
  static constexpr std::string_view kName = "Rank";
  static constexpr int kDepth = depth::kDisplay;

  void on_create() override;
  void on_draw(Draw& draw) override;
};

struct RankText {
  std::string text;
  double x;  // left edge; the texts stand centred on y 60
};
// Every tier text whose condition holds (in play exactly one, or none once the final stage
// is cleared), then the final stage's line while `devil` is 1 or more.
std::vector<RankText> rank_texts(const GameState& gs);
// The emblem frame 0 to 7: the last of the tests that holds.
int rank_emblem(const GameState& gs);

}  // namespace vm
