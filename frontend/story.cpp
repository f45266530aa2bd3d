/*
 * Runs the story viewer around one page number, which story::show_page moves on together with the
 * fade. A tap asks opens_next about the present page and either shows the next one or closes, and
 * last_page runs the same rule forward for the page counter, so the two agree. Destruction resumes
 * what creation suspended, whichever path led to it.
 */
#include "frontend/story.h"

#include "game/sounds.h"
#include "frontend/story_pages.h"
#include "platform/draw.h"
#include "platform/services.h"
#include "platform/world.h"
#include "state/game_access.h"

namespace vm {

void Story::on_create() {
  world().suspend_all_except({this});
  show("story_page", 0);
  xscale = yscale = 2;
  // A release counts only after a press on the viewer itself, so the end of an earlier touch turns
  // no page.
  armed = false;
  story::show_page(*this, page, fade, 0);
}

void Story::on_update() { story::fade_in(*this, fade); }

void Story::on_draw(Draw& draw) {
  if (picture) draw.sprite(*picture, page, x, y, xscale, yscale, 0, kWhite, alpha);
  // The viewer's run is every page the player's progress opens, from the first.
  story::draw_page_marks(draw, page + 1, last_page(game_state(*this)) + 1, fade, alpha);
}

bool Story::opens_next(const GameState& gs, int page) {
  auto cleared = [&gs](int stage) { return gs.stg[static_cast<std::size_t>(stage)] >= 1; };
  if (page >= story::kLastPage) return false;
  if (page <= 2) return true;
  if (page <= 36) return cleared(10 * (page - 2));  // the next page tells chapter page - 2
  if (page <= 38) return cleared(350);
  return cleared(351);
}

int Story::last_page(const GameState& gs) {
  // With nothing cleared, pages 0 to 2 open freely and page 3 asks for stage 10, so the result is
  // 3. The loop ends because opens_next refuses at kLastPage.
  int page = 0;
  while (opens_next(gs, page)) ++page;
  return page;
}

void Story::on_timer(int n) { story::voice_timer(world(), n); }

void Story::on_press(double, double) { armed = true; }

void Story::on_release(double, double) {
  if (!armed) return;
  armed = false;
  tap();
}

void Story::on_release_anywhere(double, double) { armed = false; }

void Story::on_back_press() { play_sound(world(), snd::kRefusal); }

void Story::on_back_key() {
  if (world().has_services()) world().services().audio().stop(snd::kTitleMusic);
  close();
}

void Story::on_destroy() { world().resume_all(); }

void Story::close() { destroy(); }

void Story::tap() {
  const GameState& gs = game_state(*this);
  auto next_if = [&](bool open) {
    if (open) story::show_page(*this, page, fade, page + 1);
    else close();
  };
  World& w = world();
  if (page == story::kLastPage) {
    play_sound(w, snd::kCancel);
    if (w.has_services()) w.services().audio().stop(snd::kTitleMusic);
    close();
    return;
  }
  if (page == 42) {
    play_sound(w, snd::kStoryVoiceB);
    next_if(opens_next(gs, page));
    if (page == story::kLastPage) set_timer(story::kTimerVoiceB, story::kVoiceDelay);
    return;
  }
  play_sound(w, snd::kRefusal);
  next_if(opens_next(gs, page));
  // page is 42 here only when this tap has just shown that page, since a tap that began on 42
  // returned above.
  if (page == 42) set_timer(story::kTimerVoiceA, story::kVoiceDelay);
}

}  // namespace vm
