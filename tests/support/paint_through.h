// A canvas for tests that look at what pictures are made of: it draws nothing, but paints
// through every picture a painter draws (four deep), so what a painter takes from other
// pictures (the paint kit's outlined figures, the hero inside a face, the Zek gem on a
// button) is seen too. It keeps every glyph drawn; a test adds what else it looks for by
// overriding seen().
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "platform/draw.h"
#include "platform/picture_book.h"

namespace vm::test {

class PaintThrough : public NullDraw {
 public:
  void sprite(const PictureDef& pic, int frame, double x, double y, double xs, double ys, double angle, Color tint,
              double alpha) override {
    seen(pic, tint);
    if (pic.paint && m_depth < 4) {
      ++m_depth;
      pic.paint(*this, frame);
      --m_depth;
    }
    NullDraw::sprite(pic, frame, x, y, xs, ys, angle, tint, alpha);
  }
  void glyph(std::string_view emoji, double cx, double cy, double size, double angle, Color tint, double alpha,
             bool mirror) override {
    glyphs.insert(std::string(emoji));
    NullDraw::glyph(emoji, cx, cy, size, angle, tint, alpha, mirror);
  }

  std::set<std::string> glyphs;

 protected:
  // Every picture drawn, before it is painted through.
  virtual void seen(const PictureDef&, Color) {}

 private:
  int m_depth = 0;
};

}  // namespace vm::test
