// The 44 story pages: the prologue (0 to 3), one page for each of chapters 1 to 34 (page
// 3 + c), two for chapter 35 (38, 39) and the ending after the final stage (40 to 43). Their
// texts, the select page that follows each chapter, and the fade and the ending's voice
// timers that the story viewer and the story page share.
#pragma once

#include <string_view>

namespace vm {

class Draw;
class Entity;
class World;

namespace story {

inline constexpr int kPageCount = 44;
inline constexpr int kPrologueLast = 3;
inline constexpr int kChapter35First = 38;
inline constexpr int kChapter35Second = 39;
inline constexpr int kEndingFirst = 40;
inline constexpr int kLastPage = 43;
inline constexpr int kFadeFrames = 60;     // the fade counter's reach
inline constexpr double kFadeStep = 0.02;  // opacity gained each frame, so 50 frames to full
inline constexpr int kVoiceDelay = 30;     // frames from a late ending page to its voice line

// The timers both kinds arm on the last ending pages.
inline constexpr int kTimerVoiceA = 0;  // voice line A
inline constexpr int kTimerVoiceB = 1;  // voice line C and the title music

// Page 3 + c for chapters 1 to 34; page 38 for chapter 35.
int chapter_page(int chapter);
// The chapter a chapter page tells (1 to 35), 0 for the prologue and the ending.
int chapter_of_page(int page);
// The stage-select page (1 to 8) that holds chapter `chapter`: ceil(chapter / 5), 8 from 35 on.
int select_page_of_chapter(int chapter);

struct PageText {
  std::string_view title;
  std::string_view body;  // "#" breaks the line
};
// The run of pages a story page shows in one go, for its page counter: the prologue (0 to 3),
// chapter 35's two pages, the ending's four; every other chapter page stands alone.
struct PageRun {
  int first = 0, count = 1;
};
PageRun page_run(int page);

// The words painted on page `page` (0 to 43).
const PageText& page_text(int page);

// The small page counter ("2 / 4") and the tap cue over a page shown at twice its size on
// the whole screen; `page` is the page's place in its run (1 to `count`), no counter for a
// run of one. `bob` (frames) moves the cue; `alpha` is the page's.
void draw_page_marks(Draw& d, int page, int count, int bob, double alpha);

// Shows page `to` on `e` from full transparency, with the fade counter back at 0.
void show_page(Entity& e, int& page, int& fade, int to);
// One frame of fading in.
void fade_in(Entity& e, int& fade);
// The voice timers' work (timer A: voice line A; timer B: voice line C and the title music).
void voice_timer(World& w, int timer);

}  // namespace story
}  // namespace vm
