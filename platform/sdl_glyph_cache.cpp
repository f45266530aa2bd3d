// The emoji face has no outline glyphs, only one bitmap strike, so the glyph is rendered at
// that strike and scaled when drawn. A glyph the face lacks renders as an empty cell; that
// is how a missing one is recognised.
#include "platform/sdl_glyph_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/font_table.h"
#include "platform/log.h"
#include "platform/sdl_fonts.h"
#include "platform/sdl_surface_ops.h"

namespace vm {

SdlGlyphCache::SdlGlyphCache(SDL_Renderer* renderer, SdlFonts& fonts)
    : m_renderer(renderer), m_fonts(fonts) {}

SdlGlyphCache::~SdlGlyphCache() { clear(); }

void SdlGlyphCache::clear() {
  for (auto& [name, g] : m_glyphs)
    if (g.texture) SDL_DestroyTexture(g.texture);
  m_glyphs.clear();
}

const GlyphPicture* SdlGlyphCache::get(std::string_view emoji) {
  std::string key(emoji);
  if (auto it = m_glyphs.find(key); it != m_glyphs.end())
    return it->second.texture ? &it->second : nullptr;
  TTF_Font* font = m_fonts.get(emoji_font_file(), kEmojiStrike);
  if (!font) return nullptr;  // the font cache has logged it

  GlyphPicture glyph;
  SDL_Surface* s =
      key.empty() ? nullptr : TTF_RenderUTF8_Blended(font, key.c_str(), {255, 255, 255, 255});
  if (s && s->format->format != SDL_PIXELFORMAT_ARGB8888) {
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    s = c;
  }
  if (s && has_coverage(s)) {
    glyph.texture = SDL_CreateTextureFromSurface(m_renderer, s);
    if (glyph.texture) {
      SDL_SetTextureBlendMode(glyph.texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(glyph.texture, SDL_ScaleModeLinear);
      glyph.w = s->w;
      glyph.h = s->h;
    }
  }
  if (!glyph.texture) log::warn("the emoji face has no glyph \"" + key + "\"");
  if (s) SDL_FreeSurface(s);
  auto [it, inserted] = m_glyphs.emplace(std::move(key), glyph);
  return it->second.texture ? &it->second : nullptr;
}

}  // namespace vm
