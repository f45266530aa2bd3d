/*
 * Builds PNG pictures out of saved screenshots: either a captioned grid of thumbnails or one shot
 * cropped and scaled. Both public functions load a file into one 32-bit RGBA layout, shrink it
 * with the same box filter and write the result through the same opaque save step. Surfaces are
 * held by owning pointers, so early returns free them. Problems are appended to the caller's error
 * text, one line each. An unreadable shot does not stop the sheet, so a successful sheet can still
 * come with error lines.
 */
#include "platform/contact_sheet.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <memory>

#include "platform/font_table.h"

namespace vm {

namespace {

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Bytes lie in memory as R, G, B, A on either endianness, which lets scaled() address channels as
// four consecutive bytes.
constexpr Uint32 kWorkFormat = SDL_PIXELFORMAT_RGBA32;

// `file` read and converted to the working format; empty when unreadable.
SurfacePtr load_rgba(const std::filesystem::path& file) {
  SurfacePtr raw(IMG_Load(file.string().c_str()));
  if (!raw) return nullptr;
  return SurfacePtr(SDL_ConvertSurfaceFormat(raw.get(), kWorkFormat, 0));
}

SurfacePtr make_rgba(int w, int h) {
  return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kWorkFormat));
}

// The part `crop` of `src` box-filtered down (or up) to w x h: every target pixel is the mean
// of the source pixels it covers, so small thumbnails do not shimmer as point samples would.
SurfacePtr scaled(const SDL_Surface* src, CropRect crop, int w, int h) {
  SurfacePtr dst = make_rgba(w, h);
  if (!dst) return nullptr;
  const auto* sp = static_cast<const Uint8*>(src->pixels);
  auto* dp = static_cast<Uint8*>(dst->pixels);
  const double fx = static_cast<double>(crop.w) / w, fy = static_cast<double>(crop.h) / h;
  for (int y = 0; y < h; ++y) {
    const int y0 = crop.y + static_cast<int>(y * fy);
    // The max keeps at least one source row when enlarging: 2 rows scaled to 4 give fy = 0.5, so y
    // = 1 would span 0 to 0 and becomes 0 to 1.
    const int y1 = std::max(y0 + 1, crop.y + static_cast<int>((y + 1) * fy));
    for (int x = 0; x < w; ++x) {
      const int x0 = crop.x + static_cast<int>(x * fx);
      const int x1 = std::max(x0 + 1, crop.x + static_cast<int>((x + 1) * fx));
      unsigned sum[4] = {0, 0, 0, 0};
      unsigned n = 0;
      for (int sy = y0; sy < y1 && sy < src->h; ++sy) {
        // The pitch is in bytes and may include padding, so rows cannot be stepped by width times
        // 4.
        const Uint8* row = sp + sy * src->pitch;
        for (int sx = x0; sx < x1 && sx < src->w; ++sx) {
          for (int c = 0; c < 4; ++c) sum[c] += row[sx * 4 + c];
          ++n;
        }
      }
      Uint8* out = dp + y * dst->pitch + x * 4;
      // Adding n / 2 rounds to nearest: a sum of 10 over 4 pixels gives 3, not 2. With no source
      // pixel inside the picture the result is transparent black.
      for (int c = 0; c < 4; ++c) out[c] = static_cast<Uint8>(n ? (sum[c] + n / 2) / n : 0);
    }
  }
  return dst;
}

bool save_opaque(SDL_Surface* s, const std::filesystem::path& out, std::string& error) {
  // RGB24 has no alpha channel, so the PNG is opaque whatever alpha the surface holds.
  SurfacePtr rgb(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0));
  if (!rgb || IMG_SavePNG(rgb.get(), out.string().c_str()) != 0) {
    error += "cannot write " + out.string() + ": " + IMG_GetError() + "\n";
    return false;
  }
  return true;
}

// A caption centred under a cell; nothing when the face is missing.
void draw_caption(SDL_Surface* sheet, TTF_Font* font, const std::string& text, int cx, int top, Color c) {
  if (!font || text.empty()) return;
  SurfacePtr label(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{c.r, c.g, c.b, 255}));
  if (!label) return;
  SDL_Rect at{cx - label->w / 2, top, label->w, label->h};
  SDL_SetSurfaceBlendMode(label.get(), SDL_BLENDMODE_BLEND);
  SDL_BlitSurface(label.get(), nullptr, sheet, &at);
}

}  // namespace

bool write_contact_sheet(const std::vector<SheetShot>& shots, const SheetLayout& layout,
                         const std::filesystem::path& out, std::string& error) {
  // Past this check cols is at least 1, so the divisions below are defined.
  if (shots.empty() || layout.columns < 1 || layout.thumb_width < 1) {
    error += "nothing to put on the sheet\n";
    return false;
  }
  // The cells take the proportions of the canvas, 720 x 1280.
  const int tw = layout.thumb_width, th = tw * 16 / 9;
  const int cols = std::min<int>(layout.columns, static_cast<int>(shots.size()));
  // Rounds up so that a partly filled last row counts: 7 shots in 3 columns give (7 + 2) / 3 = 3
  // rows.
  const int rows = (static_cast<int>(shots.size()) + cols - 1) / cols;
  const int cell_h = th + layout.caption_height;
  // One gap leads and one follows each cell, so the margins match the spacing: 3 cells of 180 with
  // a gap of 10 are 10 + 3 * 190 = 580 wide.
  SurfacePtr sheet = make_rgba(layout.gap + cols * (tw + layout.gap), layout.gap + rows * (cell_h + layout.gap));
  if (!sheet) {
    error += std::string("cannot make the sheet: ") + SDL_GetError() + "\n";
    return false;
  }
  const Color bg = layout.background;
  SDL_FillRect(sheet.get(), nullptr, SDL_MapRGBA(sheet->format, bg.r, bg.g, bg.b, 255));

  const bool ttf = TTF_Init() == 0;
  // A null font only drops the captions; the sheet is still made.
  TTF_Font* font = ttf ? TTF_OpenFont((font_dir() + "/NanumBarunGothicBold.ttf").c_str(), 17) : nullptr;
  for (std::size_t i = 0; i < shots.size(); ++i) {
    const int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
    const int x = layout.gap + col * (tw + layout.gap), y = layout.gap + row * (cell_h + layout.gap);
    SurfacePtr shot = load_rgba(shots[i].file);
    if (!shot) {
      error += "cannot read " + shots[i].file.string() + "\n";
    } else {
      // The whole shot is stretched to the cell, whatever its own proportions.
      SurfacePtr thumb = scaled(shot.get(), {0, 0, shot->w, shot->h}, tw, th);
      SDL_Rect at{x, y, tw, th};
      if (thumb) SDL_BlitSurface(thumb.get(), nullptr, sheet.get(), &at);
    }
    draw_caption(sheet.get(), font, shots[i].caption, x + tw / 2, y + th + 4, layout.caption_color);
  }
  // The font has to be closed while SDL_ttf is still initialised.
  if (font) TTF_CloseFont(font);
  if (ttf) TTF_Quit();
  return save_opaque(sheet.get(), out, error);
}

bool write_scaled_shot(const std::filesystem::path& in, const std::filesystem::path& out, int width,
                       const std::optional<CropRect>& crop, std::string& error) {
  SurfacePtr shot = load_rgba(in);
  if (!shot) {
    error += "cannot read " + in.string() + "\n";
    return false;
  }
  CropRect r = crop.value_or(CropRect{0, 0, shot->w, shot->h});
  // The corner is clamped first, which leaves at least one pixel for the size limits: x = 700, w =
  // 100 in a 720-wide shot becomes w = 20.
  r.x = std::clamp(r.x, 0, shot->w - 1);
  r.y = std::clamp(r.y, 0, shot->h - 1);
  r.w = std::clamp(r.w, 1, shot->w - r.x);
  r.h = std::clamp(r.h, 1, shot->h - r.y);
  // A width below 1 asks for the crop at its own size.
  if (width < 1) width = r.w;
  const int height = std::max(1, static_cast<int>(static_cast<long long>(r.h) * width / r.w));
  SurfacePtr small = scaled(shot.get(), r, width, height);
  if (!small) {
    error += std::string("cannot scale ") + in.string() + ": " + SDL_GetError() + "\n";
    return false;
  }
  return save_opaque(small.get(), out, error);
}

}  // namespace vm
