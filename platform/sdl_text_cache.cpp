// Text blocks: split at "#", each line rendered white by SDL_ttf, recoloured row by row
// (plain or gradient), laid over its outline rendering, and the lines stacked at the
// font's line skip, aligned within the block as the style's HAlign says.
#include "platform/sdl_text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/font_table.h"
#include "platform/sdl_fonts.h"
#include "platform/sdl_surface_ops.h"

namespace vm {
namespace {

// Turns a string and its style into one texture and keeps it under a key built from both. A lookup
// that hits moves the entry to the front of the list; a miss renders the block, puts it in front
// and evicts from the back until the entry and byte limits hold or one entry is left. The list
// owns the keys and blocks, while the index holds views and iterators into it, so the two must
// change together.
int pixel_size(const TextStyle& style) {
  return style.size > 0 ? style.size : font_face(style.font).size;
}

std::string font_path(const TextStyle& style) {
  return font_dir() + std::string(font_face(style.font).file);
}

void put_colour(std::string& key, Color c) {
  key.push_back(static_cast<char>(c.r));
  key.push_back(static_cast<char>(c.g));
  key.push_back(static_cast<char>(c.b));
  key.push_back(static_cast<char>(c.a));
}

// Everything about the style that changes the pixels of the block.
std::string cache_key(std::string_view utf8, const TextStyle& style) {
  std::string key(utf8);
  key.push_back('\0');
  // The resolved pixel size goes in, so a style with size 0 and one that names the face's default
  // size share an entry.
  key += std::to_string(static_cast<int>(style.font)) + ':' + std::to_string(pixel_size(style)) +
         ':' + static_cast<char>('0' + static_cast<int>(style.halign));
  put_colour(key, style.color);
  if (style.gradient_to) put_colour(key, *style.gradient_to);
  key.push_back(style.gradient_to ? 'g' : '-');
  if (style.outline) put_colour(key, style.outline_color);
  key.push_back(style.outline ? 'o' : '-');
  return key;
}

// ARGB8888 copy of a rendering (SDL_ttf answers ARGB8888 already; this guards the rest).
SDL_Surface* as_argb(SDL_Surface* s) {
  // Takes over `s`: a converted surface replaces it and the input is freed, so callers keep only
  // the result. Null passes through, and a failed conversion gives null.
  if (!s || s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  return c;
}

std::vector<std::string> split_lines(std::string_view utf8) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    std::size_t hash = utf8.find('#', start);
    // Empty pieces are kept, so "a##b" gives "a", "", "b" and the blank line holds its place in
    // the block.
    lines.emplace_back(utf8.substr(start, hash == std::string_view::npos ? hash : hash - start));
    if (hash == std::string_view::npos) break;
    start = hash + 1;
  }
  return lines;
}

SDL_Color sdl_colour(Color c) { return {c.r, c.g, c.b, c.a}; }

}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, SdlFonts& fonts, std::size_t max_entries,
                           std::size_t max_bytes)
    : m_renderer(renderer), m_fonts(fonts), m_max_entries(max_entries), m_max_bytes(max_bytes) {}

SdlTextCache::~SdlTextCache() { clear(); }

int SdlTextCache::outline_width(int pixel_size) {
  // One pixel for each 14 of text size, rounded: 28 gives 2, 10 gives 1, and 100 would give 7 but
  // is held at 5.
  return std::clamp(static_cast<int>(std::lround(pixel_size / 14.0)), 1, 5);
}

const TextBlock* SdlTextCache::get(std::string_view utf8, const TextStyle& style) {
  std::string key = cache_key(utf8, style);
  if (auto it = m_index.find(key); it != m_index.end()) {
    // Splicing moves the node without copying it, so the iterator in the index stays valid.
    m_entries.splice(m_entries.begin(), m_entries, it->second);
    return &it->second->second;
  }
  TextBlock block;
  if (!render(utf8, style, block)) return nullptr;
  m_entries.emplace_front(std::move(key), block);
  // The index key must view the string inside the list node; the local `key` has been moved from
  // and ends with this call.
  m_index.emplace(m_entries.front().first, m_entries.begin());
  m_bytes += block.bytes;
  evict();
  return &m_entries.front().second;
}

bool SdlTextCache::cached(std::string_view utf8, const TextStyle& style) const {
  return m_index.count(cache_key(utf8, style)) > 0;
}

void SdlTextCache::evict() {
  // The newest entry always stays: it is about to be drawn.
  while (m_entries.size() > 1 && (m_entries.size() > m_max_entries || m_bytes > m_max_bytes)) {
    Entry& last = m_entries.back();
    destroy(last.second.texture);
    m_bytes -= last.second.bytes;
    // Erase from the index first, since its key is a view of the string that pop_back destroys.
    m_index.erase(last.first);
    m_entries.pop_back();
  }
}

void SdlTextCache::destroy(SDL_Texture* t) {
  if (!t) return;
  if (m_on_drop) m_on_drop(t);
  SDL_DestroyTexture(t);
}

void SdlTextCache::clear() {
  for (Entry& e : m_entries) destroy(e.second.texture);
  m_entries.clear();
  m_index.clear();
  m_bytes = 0;
}

bool SdlTextCache::render(std::string_view utf8, const TextStyle& style, TextBlock& out) {
  int size = pixel_size(style);
  std::string path = font_path(style);
  TTF_Font* fill_font = m_fonts.get(path, size);
  if (!fill_font) return false;
  out = {};
  if (utf8.empty()) return true;

  int pad = style.outline ? outline_width(size) : 0;
  TTF_Font* outline_font = pad > 0 ? m_fonts.get(path, size, pad) : nullptr;
  // Without an outline font the block is still drawn, with neither outline nor margin.
  if (!outline_font) pad = 0;

  std::vector<std::string> lines = split_lines(utf8);
  std::vector<SDL_Surface*> fills(lines.size(), nullptr);
  int width = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    fills[i] = as_argb(TTF_RenderUTF8_Blended(fill_font, lines[i].c_str(), {255, 255, 255, 255}));
    if (fills[i]) width = std::max(width, fills[i]->w);
  }
  int skip = TTF_FontLineSkip(fill_font), line_h = TTF_FontHeight(fill_font);
  // Three lines with a skip of 30 and a font height of 28 make 2 * 30 + 28 = 88 pixels.
  int height = skip * static_cast<int>(lines.size() - 1) + line_h;
  out.w = width;
  out.h = height;
  out.pad = pad;

  SDL_Surface* block = width > 0 ? make_argb_surface(width + 2 * pad, height + 2 * pad) : nullptr;
  if (block) {
    Color bottom = style.gradient_to.value_or(style.color);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      SDL_Surface* fill = fills[i];
      if (!fill) continue;
      int x = style.halign == HAlign::Left     ? 0
              : style.halign == HAlign::Center ? (width - fill->w) / 2
                                               : width - fill->w;
      int y = skip * static_cast<int>(i);
      if (outline_font) {
        SDL_Surface* edge = as_argb(TTF_RenderUTF8_Blended(outline_font, lines[i].c_str(),
                                                           sdl_colour(style.outline_color)));
        if (edge) {
          // The edge rendering already reaches `pad` pixels beyond the glyphs, so it sits at x, y
          // and the fill moves in by `pad` to land in its middle.
          compose_over(block, edge, x, y);
          SDL_FreeSurface(edge);
        }
      }
      colour_rows(fill, style.color, bottom);
      compose_over(block, fill, x + pad, y + pad);
    }
    out.texture = SDL_CreateTextureFromSurface(m_renderer, block);
    if (out.texture) {
      SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(out.texture, SDL_ScaleModeLinear);
      // Padding counts towards the byte limit as well, at four bytes a pixel.
      out.bytes = static_cast<std::size_t>(block->w) * static_cast<std::size_t>(block->h) * 4;
    }
    SDL_FreeSurface(block);
  }
  for (SDL_Surface* s : fills)
    if (s) SDL_FreeSurface(s);
  return true;
}

}  // namespace vm
