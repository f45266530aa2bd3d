// The story's pages as content: every page has its words, each chapter page names its
// chapter, and the words fit the page's board.
#include "frontend/story_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace vm {
namespace {

TEST(StoryPages, EveryPageHasATitleAndAFewLinesOfItsOwn) {
  std::set<std::string> bodies;
  for (int page = 0; page < story::kPageCount; ++page) {
    const story::PageText& t = story::page_text(page);
    EXPECT_FALSE(t.title.empty()) << page;
    // A '#' separates lines, so a body with two of them has three lines.
    const auto lines = std::count(t.body.begin(), t.body.end(), '#') + 1;
    EXPECT_GE(lines, 3) << page;
    EXPECT_LE(lines, 6) << "the board holds six lines: page " << page;
    std::string body(t.body);
    // Using <= also measures an empty last line after a trailing '#'. At the end, to equals the
    // size, and from steps past it to stop the loop. Lengths are in bytes.
    for (std::size_t from = 0, to; from <= body.size(); from = to + 1) {
      to = body.find('#', from);
      if (to == std::string::npos) to = body.size();
      EXPECT_LE(to - from, 44u) << "a line too long for the board: page " << page;
    }
    EXPECT_TRUE(bodies.insert(body).second) << "page " << page << " repeats another";
  }
}

TEST(StoryPages, ChapterPagesNameTheirChapterAndLeadToItsSelectPage) {
  for (int c = 1; c <= 35; ++c) {
    int page = story::chapter_page(c);
    EXPECT_EQ(story::chapter_of_page(page), c);
    std::string title(story::page_text(page).title);
    // The space after the number keeps "Chapter 1" from matching the title of chapter 10.
    EXPECT_EQ(title.rfind("Chapter " + std::to_string(c) + " ", 0), 0u) << title;
    // Five chapters share a select page: 1 to 5 give 1, and 6 gives 2. Chapter 35 would give 7 by
    // the formula but belongs to page 8.
    EXPECT_EQ(story::select_page_of_chapter(c), c == 35 ? 8 : (c + 4) / 5);
  }
  EXPECT_EQ(story::chapter_of_page(story::kChapter35Second), 35);
  // Pages 0 and 3 bound what a new game can read, 40 and 43 what the final stage adds; none
  // belongs to a chapter.
  for (int page : {0, 3, 40, 43}) EXPECT_EQ(story::chapter_of_page(page), 0) << page;
}

}  // namespace
}  // namespace vm
