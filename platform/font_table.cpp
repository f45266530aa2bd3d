// The font role table. Bold faces for the short game labels so they hold up at phone
// size; the regular Barun face for running story text.
#include "platform/font_table.h"

namespace vm {

FontFace font_face(FontRole role) {
  switch (role) {
    case FontRole::Small:
      return {"NanumBarunGothicBold.ttf", 22};
    case FontRole::Gauge:
      return {"NanumGothicBold.ttf", 24};
    case FontRole::Number:
      return {"NanumSquareRoundB.ttf", 30};
    case FontRole::Headline:
      return {"NanumSquareB.ttf", 40};
    case FontRole::Large:
      return {"NanumSquareRoundB.ttf", 56};
    case FontRole::Title:
      return {"NanumSquareRoundB.ttf", 96};
    case FontRole::Story:
      return {"NanumBarunGothic.ttf", 30};
  }
  return {"NanumBarunGothicBold.ttf", 22};
}

const std::string& font_dir() {
  static const std::string dir = "/usr/share/fonts/truetype/nanum/";
  return dir;
}

const std::string& emoji_font_file() {
  static const std::string file = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
  return file;
}

}  // namespace vm
