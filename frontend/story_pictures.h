// The story's pictures: the 44 story pages ("story_page", one frame per page) and the title
// picture ("title_picture"). Both are half the canvas in each direction and are drawn at
// twice their size, so that they cover the screen. The title's call to start is a picture of
// its own ("title_tap", 480 x 100, origin in the middle, drawn at full size), so that it can
// pulse over the still title.
#pragma once

namespace vm {

class PictureBook;

inline constexpr int kStoryPictureWidth = 360;
inline constexpr int kStoryPictureHeight = 640;
inline constexpr const char* kTitleTapPicture = "title_tap";
// The story pages' tap cue: a tapping finger and "tap", 130 x 60, origin in the middle.
inline constexpr const char* kStoryTapPicture = "story_tap";
inline constexpr int kCueBobFrames = 40;  // one bob of the cue

void add_story_pictures(PictureBook& book);

}  // namespace vm
