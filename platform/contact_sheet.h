// Screenshot sheets for the docs and for reviews: PNG files of the canvas scaled down, one
// alone (a half-size picture for the docs) or many in a grid with a caption under each (a
// contact sheet of every screen). Works on plain SDL surfaces and SDL_image, so it needs no
// window and no renderer.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/color.h"

namespace vm {

struct SheetShot {
  std::filesystem::path file;
  std::string caption;  // drawn under the picture; empty for none
};

struct SheetLayout {
  int columns = 6;
  int thumb_width = 180;  // every picture is scaled to this width, its height in proportion
  int gap = 14;
  int caption_height = 26;
  Color background{18, 24, 28, 255};
  Color caption_color{220, 214, 196, 255};
};

struct CropRect {
  int x = 0, y = 0, w = 0, h = 0;
};

// Composes `shots` in rows of `layout.columns` onto one sheet and writes it to `out` as PNG.
// A shot that cannot be read leaves its cell empty with its caption and is named in `error`,
// but the sheet is still written; false when nothing could be written.
bool write_contact_sheet(const std::vector<SheetShot>& shots, const SheetLayout& layout,
                         const std::filesystem::path& out, std::string& error);

// Writes `in`, cut to `crop` when given, scaled to `width` pixels wide, to `out` as an opaque
// PNG (no alpha channel, so it stays small).
bool write_scaled_shot(const std::filesystem::path& in, const std::filesystem::path& out, int width,
                       const std::optional<CropRect>& crop, std::string& error);

}  // namespace vm
