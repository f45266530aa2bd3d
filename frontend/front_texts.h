// Texts of the front end that are the game's own content and appear on more than one screen:
// the final boss's name, the call to stop him on the last select page, and the home screen's
// welcome.
#pragma once

#include <string_view>

namespace vm::front_text {

// The lord of the rift, fought on the final stage.
inline constexpr std::string_view kFinalBossName = "Grimsallow";
// The last select page's one-line call under the final stage's picture.
inline constexpr std::string_view kFinalBossCall = "Stop Grimsallow before the rift swallows Vellmarch!";
// The home screen's greeting for a player who has not cleared the first chapter ("#" breaks
// the line; the blank line parts the greeting from the call into battle).
inline constexpr std::string_view kWelcome =
    "Welcome to Vellmarch!#Kobbin, Quessa and Pelloc#stand guard before the Nexus.#"
    "#The monsters are on the march.#Take up the sling#and hold the line!";

}  // namespace vm::front_text
