// The screenshot sheets: pictures land in their cells in reading order, scaled by averaging,
// an unreadable shot leaves its cell empty and is reported, and a cut-out keeps the part
// asked for.
#include "platform/contact_sheet.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "tests/platform/temp_folder.h"

namespace vm {
namespace {

// Lets unique_ptr release surfaces through SDL, also when a failed assertion leaves the test
// early.
struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// A w x h PNG filled with `c`, its left half in `left` when given.
std::filesystem::path write_png(const std::filesystem::path& file, int w, int h, Color c,
                                std::optional<Color> left = std::nullopt) {
  // The surface is filled with opaque pixels only. Since the path is returned, a call can stand
  // directly inside a list of shots, and the file exists by the time the list is used.
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, 255));
  if (left) {
    SDL_Rect half{0, 0, w / 2, h};
    SDL_FillRect(s.get(), &half, SDL_MapRGBA(s->format, left->r, left->g, left->b, 255));
  }
  IMG_SavePNG(s.get(), file.string().c_str());
  return file;
}

// Reads one pixel of any packed format of up to four bytes, which matters because a loaded PNG may
// have three bytes per pixel or four. Rows are stepped by pitch, as they can be padded. For a
// format without alpha SDL_GetRGBA reports 255, so comparing with an opaque Color still works. The
// caller must keep x and y inside the surface.
Color pixel(const SDL_Surface* s, int x, int y) {
  Uint8 r, g, b, a;
  Uint32 v = 0;
  const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
  std::memcpy(&v, p, s->format->BytesPerPixel);
  SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
  return {r, g, b, a};
}

// IMG_Load gives null on failure, so callers assert the pointer before they look at pixels.
SurfacePtr load(const std::filesystem::path& file) { return SurfacePtr(IMG_Load(file.string().c_str())); }

TEST(ContactSheet, PutsEachShotInItsCellInReadingOrder) {
  test::TempFolder dir;
  const Color red{200, 20, 20, 255}, green{20, 200, 20, 255}, blue{20, 20, 200, 255};
  std::vector<SheetShot> shots = {{write_png(dir / "a.png", 72, 128, red), ""},
                                  {write_png(dir / "b.png", 72, 128, green), ""},
                                  {write_png(dir / "c.png", 72, 128, blue), "third"}};
  SheetLayout layout;
  layout.columns = 2;
  // The height follows the shot's shape: 72 x 128 at width 36 gives 128 * 36 / 72 = 64.
  layout.thumb_width = 36;  // cells 36 x 64
  layout.gap = 10;
  layout.caption_height = 20;
  std::string error;
  ASSERT_TRUE(write_contact_sheet(shots, layout, dir / "sheet.png", error)) << error;
  EXPECT_EQ(error, "");
  SurfacePtr sheet = load(dir / "sheet.png");
  ASSERT_TRUE(sheet);
  // Three shots in two columns need two rows. The sheet is 10 + 2 * 46 = 102 wide and 10 + 2 * 94
  // = 198 high, the caption strip counting in every row.
  EXPECT_EQ(sheet->w, 10 + 2 * (36 + 10));
  EXPECT_EQ(sheet->h, 10 + 2 * (64 + 20 + 10));
  // Samples are taken at cell centres, 18 across and 32 down. The second column starts at 10 + 36
  // + 10 = 56 and the second row at 10 + 64 + 20 + 10 = 104.
  EXPECT_EQ(pixel(sheet.get(), 10 + 18, 10 + 32), red);
  EXPECT_EQ(pixel(sheet.get(), 56 + 18, 10 + 32), green);
  EXPECT_EQ(pixel(sheet.get(), 10 + 18, 104 + 32), blue);
  EXPECT_EQ(pixel(sheet.get(), 56 + 18, 104 + 32), layout.background) << "no fourth shot";
  EXPECT_EQ(pixel(sheet.get(), 5, 5), layout.background);
}

TEST(ContactSheet, AnUnreadableShotLeavesItsCellEmptyAndIsNamed) {
  test::TempFolder dir;
  std::vector<SheetShot> shots = {{dir / "missing.png", "gone"},
                                  {write_png(dir / "b.png", 72, 128, {9, 90, 190, 255}), ""}};
  SheetLayout layout;
  layout.columns = 2;
  layout.thumb_width = 36;
  layout.gap = 10;
  std::string error;
  // One bad shot does not fail the sheet: the call returns true and the error text still names the
  // file. The good shot keeps the second cell instead of moving up into the first.
  EXPECT_TRUE(write_contact_sheet(shots, layout, dir / "sheet.png", error));
  EXPECT_NE(error.find("missing.png"), std::string::npos) << error;
  SurfacePtr sheet = load(dir / "sheet.png");
  ASSERT_TRUE(sheet);
  EXPECT_EQ(pixel(sheet.get(), 10 + 18, 10 + 32), layout.background);
  EXPECT_EQ(pixel(sheet.get(), 56 + 18, 10 + 32), (Color{9, 90, 190, 255}));
}

TEST(ContactSheet, HalfSizeAveragesAndACutOutKeepsItsPart) {
  test::TempFolder dir;
  const Color black{0, 0, 0, 255}, white{255, 255, 255, 255};
  // Columns of one black and one white pixel: halved, every pixel is their mean.
  SurfacePtr stripes(SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_RGBA32));
  for (int x = 0; x < 8; ++x) {
    SDL_Rect col{x, 0, 1, 4};
    const Color c = x % 2 ? white : black;
    SDL_FillRect(stripes.get(), &col, SDL_MapRGBA(stripes->format, c.r, c.g, c.b, 255));
  }
  IMG_SavePNG(stripes.get(), (dir / "stripes.png").string().c_str());
  std::string error;
  // Only the width is given; 8 x 4 at width 4 becomes 4 x 2. Each result pixel covers one black
  // and one white column, so its mean is 127.5 and the tolerance of 1 accepts either rounding.
  ASSERT_TRUE(write_scaled_shot(dir / "stripes.png", dir / "half.png", 4, std::nullopt, error)) << error;
  SurfacePtr half = load(dir / "half.png");
  ASSERT_TRUE(half);
  EXPECT_EQ(half->w, 4);
  EXPECT_EQ(half->h, 2);
  EXPECT_EQ(half->format->BytesPerPixel, 3) << "opaque, no alpha channel";
  EXPECT_NEAR(pixel(half.get(), 1, 1).r, 128, 1);

  write_png(dir / "two.png", 40, 20, white, black);
  // The black half fills columns 0 to 19 and the cut starts at column 20. Its 20 x 20 part halves
  // to 10 x 10, and the white corner pixel shows that no black column was averaged in.
  ASSERT_TRUE(write_scaled_shot(dir / "two.png", dir / "cut.png", 10, CropRect{20, 0, 20, 20}, error)) << error;
  SurfacePtr cut = load(dir / "cut.png");
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->w, 10);
  EXPECT_EQ(cut->h, 10);
  EXPECT_EQ(pixel(cut.get(), 0, 0), white) << "the right half only";
  // With a single source there is nothing left to write, so here an unreadable file does fail the
  // call.
  EXPECT_FALSE(write_scaled_shot(dir / "nothing.png", dir / "x.png", 10, std::nullopt, error));
}

}  // namespace
}  // namespace vm
