// The stage result's outcome words: each word stands clear of the two emblems beside it and
// inside its picture, measured with the real fonts.
#include "battle/result_pictures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/picture_book.h"
#include "platform/sdl_canvas.h"

namespace vm {
namespace {

// Measures with the real fonts and records the texts and glyphs a picture paints.
class WordsRecorder final : public NullDraw {
 public:
  explicit WordsRecorder(Draw& real) : m_real(real) {}
  struct Text {
    double x;
    std::string s;
    TextStyle style;
  };
  struct Glyph {
    double cx, size;
  };
  std::vector<Text> texts;
  std::vector<Glyph> glyphs;
  void text(double x, double, std::string_view s, const TextStyle& st) override {
    texts.push_back({x, std::string(s), st});
  }
  void glyph(std::string_view, double cx, double, double size, double, Color, double, bool) override {
    glyphs.push_back({cx, size});
  }
  Size text_size(std::string_view s, const TextStyle& st) override { return m_real.text_size(s, st); }

 private:
  Draw& m_real;
};

TEST(ResultPictures, TheOutcomeWordStandsClearOfItsEmblems) {
  auto canvas = SdlCanvas::headless();
  ASSERT_NE(canvas, nullptr);
  PictureBook book;
  add_result_pictures(book);
  const PictureDef& words = book.get(kResultWordsPicture);
  for (int frame : {0, 1}) {
    SCOPED_TRACE(frame);
    WordsRecorder rec(canvas->draw());
    words.paint(rec, frame);
    ASSERT_EQ(rec.texts.size(), 1u);
    ASSERT_EQ(rec.glyphs.size(), 2u);
    const auto& t = rec.texts[0];
    ASSERT_EQ(t.style.halign, HAlign::Center);
    const double w = canvas->draw().text_size(t.s, t.style).w;
    const double left = t.x - w / 2, right = t.x + w / 2;
    EXPECT_GE(left, 0);
    EXPECT_LE(right, words.width);
    for (const auto& g : rec.glyphs) {
      const double g1 = g.cx - g.size / 2, g2 = g.cx + g.size / 2;
      EXPECT_TRUE(right <= g1 || left >= g2) << t.s << " spans " << left << ".." << right
                                             << ", an emblem " << g1 << ".." << g2;
    }
  }
}

}  // namespace
}  // namespace vm
