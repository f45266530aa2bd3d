// The names of the sounds the front end plays, in one place so that the sound catalogue can
// map them: the selection, refusal, cancel, start and click cues, the slowing field's loop
// (the quit dialog resumes it) and one voice per chapter.
#pragma once

#include <string>
#include <string_view>

namespace vm::front_sound {

inline constexpr std::string_view kSelect = "select";
inline constexpr std::string_view kRefusal = "refusal";
inline constexpr std::string_view kCancel = "cancel";
inline constexpr std::string_view kStart = "start";
inline constexpr std::string_view kClick = "click";
inline constexpr std::string_view kSlowingField = "slowing_field";

// "chapter_voice7" for chapter 7.
inline std::string chapter_voice(int chapter) { return "chapter_voice" + std::to_string(chapter); }

}  // namespace vm::front_sound
