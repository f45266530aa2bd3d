// The picture book: lookups, replacement in place, and the placeholder for a missing name.
#include "platform/picture_book.h"

#include <gtest/gtest.h>

#include "platform/log.h"
#include "platform/sdl_canvas.h"
#include "tests/platform/canvas_probe.h"

namespace vm {
namespace {

PictureDef entry(const std::string& name, int w) {
  PictureDef d;
  d.name = name;
  d.width = w;
  d.height = w;
  return d;
}

// Lookup comes in two forms. find gives a pointer, null for an unknown name, while get gives a
// reference to the same stored object, so the two addresses must match. all lists the entries in
// the order they were added.
TEST(PictureBook, FindsWhatWasAddedInOrder) {
  PictureBook book;
  book.add(entry("hero", 10));
  book.add(entry("nexus", 20));
  ASSERT_NE(book.find("nexus"), nullptr);
  EXPECT_EQ(book.find("nexus")->width, 20);
  EXPECT_EQ(book.find("nothing"), nullptr);
  EXPECT_EQ(&book.get("hero"), book.find("hero"));
  std::vector<const PictureDef*> all = book.all();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->name, "hero");
  EXPECT_EQ(all[1]->name, "nexus");
}

// A second add under a known name overwrites the stored entry instead of appending one. The
// hundred fillers in between would force a store that moves its entries to do so, leaving the
// first reference dangling. The size is 101: the hero once plus the fillers.
TEST(PictureBook, ReplacingAnEntryKeepsReferencesToItValid) {
  PictureBook book;
  const PictureDef& first = book.add(entry("hero", 10));
  for (int i = 0; i < 100; ++i) book.add(entry("filler" + std::to_string(i), i));
  const PictureDef& again = book.add(entry("hero", 64));
  EXPECT_EQ(&first, &again);
  EXPECT_EQ(first.width, 64);
  EXPECT_EQ(book.size(), 101u);
}

TEST(PictureBook, MissingNameGetsALoggedMagentaPlaceholder) {
  PictureBook book;
  std::vector<std::string> lines;
  // The sink writes into a local vector, so the old sink has to be put back before the test ends.
  log::Sink old = log::set_sink([&](log::Level, const std::string& m) { lines.push_back(m); });
  const PictureDef& p = book.get("Mon99");
  // Asking again for the same name must stay quiet. Three lookups of two names give two lines.
  book.get("Mon99");
  book.get("Mon98");
  log::set_sink(std::move(old));
  ASSERT_EQ(lines.size(), 2u);  // once per name
  EXPECT_NE(lines[0].find("Mon99"), std::string::npos);
  EXPECT_EQ(book.find("Mon99"), nullptr);  // the placeholder is not an entry
  EXPECT_EQ(p.width, 32);
  EXPECT_EQ(p.height, 32);
  EXPECT_EQ(p.origin_x, 16);
  EXPECT_EQ(p.origin_y, 16);
  EXPECT_EQ(p.box.width(), 32);
  EXPECT_EQ(p.box.height(), 32);

  auto canvas = SdlCanvas::headless();
  ASSERT_NE(canvas, nullptr);
  canvas->begin_frame();
  canvas->draw().sprite(p, 0, 100, 100);
  test::CanvasProbe probe(*canvas);
  EXPECT_EQ(probe.at(100, 100), (Color{255, 0, 255, 255}));
  test::Bounds b = probe.bounds();
  // Drawn at 100 with its origin at 16, the 32-pixel placeholder covers 84 up to, but not
  // including, 116.
  EXPECT_EQ(b.x1, 84);
  EXPECT_EQ(b.x2, 116);
}

}  // namespace
}  // namespace vm
