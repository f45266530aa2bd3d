// The home screen's welcome for a player who has not cleared the first chapter: a greeting
// that names the game and its three heroes, then the call into battle ("#" breaks the line).
// The final boss's name, shared with the select pages and the quit dialog, is in
// frontend/final_boss.h.
#pragma once

#include <string_view>

namespace vm::front_text {

inline constexpr std::string_view kWelcome =
    "Welcome to Vellmarch!#Kobbin, Quessa and Pelloc#stand guard before the Nexus.#"
    "#The monsters are on the march.#Take up the sling#and hold the line!";

}  // namespace vm::front_text
