// The sounds and voice lines the shop plays, by role. The names are the sound book's; the
// voice picks (which line of which wearer) are in shop_voices.h.
#pragma once

#include <string_view>

namespace vm::shop_snd {

inline constexpr std::string_view kSelect = "select";              // a selection, a dialog opening
inline constexpr std::string_view kRefusal = "refusal";            // a press on No or a close button
inline constexpr std::string_view kShopOpen = "shop_open";         // a press on the shop button
inline constexpr std::string_view kPurchase = "purchase";
inline constexpr std::string_view kUpgrade = "upgrade";
inline constexpr std::string_view kShopRefusal = "shop_refusal";   // with a refusal notice
inline constexpr std::string_view kStatRefusal = "stat_refusal";   // a stat press without points
inline constexpr std::string_view kMimbo1 = "mimbo_1";             // the Mimbo starts eating
inline constexpr std::string_view kMimbo2 = "mimbo_2";             // the Mimbo is done
inline constexpr std::string_view kQuessaBought = "quessa_buy_voice";
inline constexpr std::string_view kPellocBought = "pelloc_buy_voice";
inline constexpr std::string_view kTowerBuilt = "tower_build";
inline constexpr std::string_view kTowerCap = "tower_cap";

}  // namespace vm::shop_snd
