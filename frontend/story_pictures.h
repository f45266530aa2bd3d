// The story's pictures: the 44 story pages ("story_page", one frame per page) and the title
// picture ("title_picture"). Both are half the canvas in each direction and are drawn at
// twice their size, so that they cover the screen.
#pragma once

namespace vm {

class PictureBook;

inline constexpr int kStoryPictureWidth = 360;
inline constexpr int kStoryPictureHeight = 640;

void add_story_pictures(PictureBook& book);

}  // namespace vm
