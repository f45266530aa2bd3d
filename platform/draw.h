// The drawing interface every draw handler and every picture painter uses. Two backends:
// the SDL renderer (a window, or an off-screen canvas for headless runs and screenshots)
// and NullDraw, which draws nothing and counts calls (tests, benchmarks with drawing off).
//
// Coordinates are canvas pixels (720 x 1280 on the game canvas, the frame size inside a
// picture painter). Angles are degrees counter-clockwise.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "platform/color.h"
#include "platform/geometry.h"

namespace vm {

struct PictureDef;

// Fonts are named by role; each role has a face and a size (see docs/architecture.md).
enum class FontRole { Small, Gauge, Number, Headline, Large, Title, Story };

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
  FontRole font = FontRole::Small;
  int size = 0;                        // pixel size; 0 = the role's own size
  Color color = kWhite;
  std::optional<Color> gradient_to;    // two-colour gradient, top = color, bottom = this
  HAlign halign = HAlign::Left;
  VAlign valign = VAlign::Top;
  double alpha = 1.0;
  bool outline = true;                 // a dark outline so the text reads on any background
  Color outline_color = {0, 0, 0, 200};
  double scale = 1.0;
};

struct Size {
  double w = 0, h = 0;
};

// An off-screen picture of the canvas, taken by capture_still(). The platform may drop it
// (NullDraw never makes one); draw_still() then returns false and the caller draws its
// fallback.
class Still {
 public:
  virtual ~Still() = default;
};

class Draw {
 public:
  virtual ~Draw() = default;

  // A frame of a picture with its origin at (x, y); negative scales mirror it.
  virtual void sprite(const PictureDef& pic, int frame, double x, double y, double xscale = 1,
                      double yscale = 1, double angle = 0, Color tint = kWhite,
                      double alpha = 1) = 0;
  // The part `src` (frame pixels) of a frame, its top left at (x, y).
  virtual void sprite_part(const PictureDef& pic, int frame, const Rect& src, double x, double y,
                           double xscale = 1, double yscale = 1, Color tint = kWhite,
                           double alpha = 1) = 0;

  virtual void fill_rect(const Rect& r, Color c, double alpha = 1) = 0;
  virtual void outline_rect(const Rect& r, Color c, double thickness = 1, double alpha = 1) = 0;
  virtual void round_rect(const Rect& r, double radius, Color c, double alpha = 1,
                          bool outline_only = false) = 0;
  virtual void gradient_rect(const Rect& r, Color top, Color bottom, double alpha = 1) = 0;
  virtual void circle(double cx, double cy, double radius, Color c, double alpha = 1,
                      bool outline_only = false, double thickness = 1) = 0;
  virtual void ellipse(double cx, double cy, double rx, double ry, Color c, double alpha = 1,
                       bool outline_only = false) = 0;
  virtual void line(double x1, double y1, double x2, double y2, Color c, double thickness = 1,
                    double alpha = 1) = 0;
  virtual void polygon(std::span<const Point> points, Color c, double alpha = 1,
                       bool outline_only = false) = 0;

  // A bar filled from the left to `fraction` (0 to 1, clamped; empty at 0 or less), its fill
  // blending from `empty` at 0 to `full` at 1, with an optional border and background.
  virtual void health_bar(const Rect& r, double fraction, Color empty, Color full,
                          std::optional<Color> border = kBlack,
                          std::optional<Color> background = std::nullopt) = 0;

  // Text in UTF-8; "#" breaks the line. (x, y) is the anchor given by the alignment.
  virtual void text(double x, double y, std::string_view utf8, const TextStyle& style) = 0;
  virtual Size text_size(std::string_view utf8, const TextStyle& style) = 0;

  // An emoji glyph of the picture font, centred at (cx, cy), `size` pixels tall.
  virtual void glyph(std::string_view emoji, double cx, double cy, double size, double angle = 0,
                     Color tint = kWhite, double alpha = 1, bool mirror = false) = 0;

  // Still pictures of the canvas as it was last drawn.
  virtual std::shared_ptr<Still> capture_still() = 0;
  virtual bool draw_still(const Still* still, double alpha = 1) = 0;

  // Number of drawing calls since the backend was made (tests, benchmarks).
  virtual long calls() const = 0;
};

// Draws nothing; counts calls. Tests derive from it to record what is drawn.
class NullDraw : public Draw {
 public:
  void sprite(const PictureDef&, int, double, double, double, double, double, Color,
              double) override { ++m_calls; }
  void sprite_part(const PictureDef&, int, const Rect&, double, double, double, double, Color,
                   double) override { ++m_calls; }
  void fill_rect(const Rect&, Color, double) override { ++m_calls; }
  void outline_rect(const Rect&, Color, double, double) override { ++m_calls; }
  void round_rect(const Rect&, double, Color, double, bool) override { ++m_calls; }
  void gradient_rect(const Rect&, Color, Color, double) override { ++m_calls; }
  void circle(double, double, double, Color, double, bool, double) override { ++m_calls; }
  void ellipse(double, double, double, double, Color, double, bool) override { ++m_calls; }
  void line(double, double, double, double, Color, double, double) override { ++m_calls; }
  void polygon(std::span<const Point>, Color, double, bool) override { ++m_calls; }
  void health_bar(const Rect&, double, Color, Color, std::optional<Color>,
                  std::optional<Color>) override { ++m_calls; }
  void text(double, double, std::string_view, const TextStyle&) override { ++m_calls; }
  Size text_size(std::string_view utf8, const TextStyle& style) override {
    // A rough estimate so layout code gets a usable answer without fonts.
    double size = style.size > 0 ? style.size : 24;
    return {0.6 * size * static_cast<double>(utf8.size()) * style.scale, size * style.scale};
  }
  void glyph(std::string_view, double, double, double, double, Color, double, bool) override {
    ++m_calls;
  }
  std::shared_ptr<Still> capture_still() override { return nullptr; }
  bool draw_still(const Still*, double) override { return false; }
  long calls() const override { return m_calls; }

 private:
  long m_calls = 0;
};

}  // namespace vm
