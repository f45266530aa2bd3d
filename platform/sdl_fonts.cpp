// Font cache over SDL_ttf. TTF_Init counts its callers, so every cache may init and quit
// on its own without disturbing another canvas.
#include "platform/sdl_fonts.h"

#include <SDL_ttf.h>

#include "platform/log.h"

namespace vm {

SdlFonts::SdlFonts() {
  m_ready = TTF_Init() == 0;
  if (!m_ready) log::error(std::string("cannot start the font library: ") + TTF_GetError());
}

SdlFonts::~SdlFonts() {
  for (auto& [key, font] : m_fonts)
    if (font) TTF_CloseFont(font);
  if (m_ready) TTF_Quit();
}

TTF_Font* SdlFonts::get(const std::string& path, int size, int outline) {
  if (!m_ready || size <= 0) return nullptr;
  auto key = std::make_tuple(path, size, outline);
  if (auto it = m_fonts.find(key); it != m_fonts.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(path.c_str(), size);
  if (!font) {
    if (m_failed.insert(path).second)
      log::error("cannot open font " + path + ": " + TTF_GetError());
  } else {
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (outline > 0) TTF_SetFontOutline(font, outline);
  }
  m_fonts.emplace(key, font);  // a failed face is remembered too, so it is not retried
  return font;
}

}  // namespace vm
