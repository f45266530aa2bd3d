// The sounds and tunes the start screens, the home screen and the story pages play, by role.
// One name each in the sound book; the sound catalogue maps these roles to its entries.
#pragma once

#include <string_view>

namespace vm::front_sound {

inline constexpr std::string_view kTitleMusic = "title_music";    // looping; the story's end too
inline constexpr std::string_view kBattleMusic = "battle_music";  // the rank bar stops it
inline constexpr std::string_view kStart = "start";               // the title's tap
inline constexpr std::string_view kSelect = "select";             // home buttons, dialog Yes
inline constexpr std::string_view kRefusal = "refusal";           // page turns, No buttons
inline constexpr std::string_view kCancel = "cancel";             // leaving a story page
// Kobbin's three lines on the last pages of the ending.
inline constexpr std::string_view kEndingVoiceA = "voice_ending_a";
inline constexpr std::string_view kEndingVoiceB = "voice_ending_b";
inline constexpr std::string_view kEndingVoiceC = "voice_ending_c";

}  // namespace vm::front_sound
