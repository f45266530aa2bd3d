// Which face and pixel size each font role uses. One table for the whole game so that a
// role reads the same on every screen; the SDL backend opens the faces, layout code may
// ask for the sizes.
#pragma once

#include <string>
#include <string_view>

#include "platform/draw.h"

namespace vm {

struct FontFace {
  std::string_view file;  // file name inside font_dir()
  int size;               // pixel size when the style gives none
};

FontFace font_face(FontRole role);

// The folder of the text faces (the Nanum family).
const std::string& font_dir();
// The colour emoji face that glyph() draws from, and its one bitmap strike.
const std::string& emoji_font_file();
inline constexpr int kEmojiStrike = 109;

}  // namespace vm
