/*
 * Turns the cleared-stage values into a rank line and an emblem frame and draws them beside the
 * two balances. The emblem frame is worked out once, at creation, and kept in `frame`; the texts
 * are built again from the game state on each draw. Both calculations only read the state.
 */
#include "frontend/rank.h"

#include <array>
#include <cmath>

#include "frontend/display_number.h"
#include "game/sounds.h"
#include "platform/draw.h"
#include "platform/paint_kit.h"
#include "platform/picture_book.h"
#include "platform/services.h"
#include "platform/world.h"
#include "state/game_access.h"

namespace vm {

namespace {

constexpr std::array<const char*, 7> kTiers = {"BRONZE", "SILVER", "GOLD", "PLATINUM", "DIAMOND", "MASTER",
                                               "CHALLENGER"};
constexpr Color kGoldBrown = {174, 147, 83, 255};

// Asks for 1 or more, while the "not yet" half of the tests below asks for exactly 0.
bool cleared(const GameState& gs, int stage) { return gs.stg[static_cast<std::size_t>(stage)] >= 1; }

}  // namespace

std::vector<RankText> rank_texts(const GameState& gs) {
  std::vector<RankText> out;
  if (gs.stg[5] == 0) out.push_back({"Unranked", 160});
  if (cleared(gs, 5) && gs.stg[10] == 0) out.push_back({"BRONZE 5", 170});
  // Stage 10k cleared and 10k + 10 not: tier floor(k / 5), step 5 - k mod 5.
  for (int k = 1; k <= 34; ++k) {
    if (!cleared(gs, 10 * k) || gs.stg[static_cast<std::size_t>(10 * k + 10)] != 0) continue;
    // With stage 120 cleared and 130 not, k is 12: tier 2, step 3, so "GOLD 3". The last k, 34,
    // gives tier 6 and step 1, still inside kTiers.
    int tier = k / 5;
    out.push_back({std::string(kTiers[static_cast<std::size_t>(tier)]) + " " + std::to_string(5 - k % 5),
                   tier == 6 ? 160.0 : 170.0});
  }
  if (cleared(gs, 350) && gs.stg[351] == 0) out.push_back({"CHALLENGER", 160});
  if (gs.devil >= 1) out.push_back({"God Kobbin " + display_number(gs.devil), 160});
  return out;
}

int rank_emblem(const GameState& gs) {
  static constexpr std::array<int, 7> kStages = {5, 50, 100, 150, 200, 250, 300};
  int frame = 0;
  // No early exit: a later cleared stage overwrites an earlier one. With 100 cleared and 150 not,
  // i ends at 2 and the frame is 3.
  for (std::size_t i = 0; i < kStages.size(); ++i)
    if (cleared(gs, kStages[i])) frame = static_cast<int>(i) + 1;
  return frame;
}

void Rank::on_create() {
  show("rank_emblem", 0);
  frame = rank_emblem(game_state(*this));
  if (world().has_services()) world().services().audio().stop(snd::kBattleMusic);
}

void Rank::on_draw(Draw& d) {
  const GameState& gs = game_state(*this);
  const PictureDef& icon = PictureBook::game().get("currency_icon");
  d.sprite(icon, 0, 160, 90);
  d.sprite(icon, 1, 160, 120);
  TextStyle st = paint::label_style(FontRole::Small, kWhite, HAlign::Left, VAlign::Middle);
  // The floor drops any fraction of the gold before formatting; Zek is passed as it is.
  d.text(180, 90, display_number(std::floor(gs.gold)), st);
  d.text(180, 120, display_number(gs.zek), st);
  st.color = kGoldBrown;
  for (const RankText& t : rank_texts(gs)) d.text(t.x, 60, t.text, st);
  draw_self(d);
}

}  // namespace vm
