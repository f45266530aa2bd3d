// The sound names the battle display, the stage result and the pause panel play, spelled as
// the game's sound catalogue spells them. This header stands in for the catalogue's
// constants until the catalogue is in the game; then its users include game/sounds.h and
// this file goes.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace vm::snd {

inline constexpr std::string_view kSelect = "select";
inline constexpr std::string_view kRefusal = "refusal";
inline constexpr std::string_view kCancel = "cancel";
inline constexpr std::string_view kEscape = "escape";
inline constexpr std::string_view kShopOpen = "shop_open";

inline constexpr std::string_view kFieldLoop = "field_loop";
inline constexpr std::string_view kHeal = "heal";
inline constexpr std::string_view kRevive = "revive";
inline constexpr std::string_view kBarrier = "barrier";
inline constexpr std::string_view kSkillRefusal = "skill_refusal";

inline constexpr std::string_view kVictoryJingle1 = "victory_jingle_1";
inline constexpr std::string_view kVictoryJingle2 = "victory_jingle_2";
inline constexpr std::array<std::string_view, 2> kVictoryJingles{kVictoryJingle1, kVictoryJingle2};
inline constexpr std::string_view kDefeatJingle = "defeat_jingle";

inline constexpr std::string_view kBattleMusic = "battle_music";

inline constexpr std::array<std::string_view, 2> kClassicDeath{"hero_classic_death_1", "hero_classic_death_2"};
inline constexpr std::array<std::string_view, 3> kClassicVictory{"hero_classic_victory_1", "hero_classic_victory_2",
                                                                 "hero_classic_victory_3"};
inline constexpr std::array<std::string_view, 2> kSkin4Death{"hero_skin4_death_1", "hero_skin4_death_2"};
inline constexpr std::array<std::string_view, 3> kSkin4Victory{"hero_skin4_victory_1", "hero_skin4_victory_2",
                                                               "hero_skin4_victory_3"};
inline constexpr std::array<std::string_view, 3> kSkin8Death{"hero_skin8_death_1", "hero_skin8_death_2",
                                                             "hero_skin8_death_3"};
inline constexpr std::array<std::string_view, 5> kSkin8Victory{"hero_skin8_victory_1", "hero_skin8_victory_2",
                                                               "hero_skin8_victory_3", "hero_skin8_victory_4",
                                                               "hero_skin8_victory_5"};

// The worn skin's victory lines (or its death lines, which a defeat plays): skin 4 and skin
// 8 have their own sets, every other skin speaks the classic set.
inline std::span<const std::string_view> result_voice(int kbn_skin, bool victory) {
  if (kbn_skin == 4) return victory ? std::span<const std::string_view>(kSkin4Victory) : kSkin4Death;
  if (kbn_skin == 8) return victory ? std::span<const std::string_view>(kSkin8Victory) : kSkin8Death;
  return victory ? std::span<const std::string_view>(kClassicVictory) : kClassicDeath;
}

}  // namespace vm::snd
