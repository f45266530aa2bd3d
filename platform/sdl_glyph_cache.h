// Emoji glyphs as textures: each glyph string rendered once from the colour emoji face at
// its bitmap strike and kept for the life of the canvas (the game uses a bounded set).
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace vm {

class SdlFonts;

struct GlyphPicture {
  SDL_Texture* texture = nullptr;
  int w = 0, h = 0;
};

class SdlGlyphCache final {
 public:
  SdlGlyphCache(SDL_Renderer* renderer, SdlFonts& fonts);
  ~SdlGlyphCache();
  SdlGlyphCache(const SdlGlyphCache&) = delete;
  SdlGlyphCache& operator=(const SdlGlyphCache&) = delete;

  // nullptr when the face lacks the glyph (logged once per glyph) or cannot be opened.
  const GlyphPicture* get(std::string_view emoji);
  void clear();

 private:
  SDL_Renderer* m_renderer;
  SdlFonts& m_fonts;
  std::unordered_map<std::string, GlyphPicture> m_glyphs;  // texture nullptr = missing
};

}  // namespace vm
