// The sound cues the monsters, their shots and the kill reward play, by name. They are named
// here in one place so that the sound catalogue can take them over in one change.
#pragma once

#include <array>
#include <string_view>

namespace vm::monster_sound {

inline constexpr std::string_view kHeroHit = "hero_hit";      // a melee strike or a shot on the hero
inline constexpr std::string_view kNexusHit = "nexus_hit";    // a monster reaches the downed hero's line
inline constexpr std::string_view kDragonRoar = "dragon_roar";
inline constexpr std::string_view kHit = "hit";               // a normal hero shot
inline constexpr std::string_view kCriticalHit = "hit_critical";
inline constexpr std::string_view kQuessaHit = "quessa_hit";
inline constexpr std::string_view kTowerHit = "tower_hit";
inline constexpr std::string_view kTrapBurst = "trap_burst";
// Hero skin 8 has three burst sounds of its own; one plays at random.
inline constexpr std::array<std::string_view, 3> kTrapBurstSkin8 = {
    "trap_burst_skin8_1", "trap_burst_skin8_2", "trap_burst_skin8_3"};
inline constexpr std::string_view kStormHit = "storm_hit";
inline constexpr std::string_view kGold = "gold";             // the coin burst of a kill

}  // namespace vm::monster_sound
