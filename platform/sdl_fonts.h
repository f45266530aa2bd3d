// Open TTF fonts, one per face, pixel size and outline width. SDL_ttf keeps the outline in
// the font object and drops its glyph cache when it changes, so an outlined face is a
// separate font rather than a setting flipped per draw.
#pragma once

#include <map>
#include <set>
#include <string>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

namespace vm {

class SdlFonts final {
 public:
  SdlFonts();
  ~SdlFonts();
  SdlFonts(const SdlFonts&) = delete;
  SdlFonts& operator=(const SdlFonts&) = delete;

  // The font of `path` at `size` pixels with an outline of `outline` pixels; nullptr when the
  // face cannot be opened (logged once per file).
  TTF_Font* get(const std::string& path, int size, int outline = 0);

 private:
  bool m_ready = false;
  std::map<std::tuple<std::string, int, int>, TTF_Font*> m_fonts;
  std::set<std::string> m_failed;
};

}  // namespace vm
