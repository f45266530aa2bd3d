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
  armed = false;
  story::show_page(*this, page, fade, 0);
}

void Story::on_update() { story::fade_in(*this, fade); }

void Story::on_draw(Draw& draw) {
  if (picture) draw.sprite(*picture, page, x, y, xscale, yscale, 0, kWhite, alpha);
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
  auto cleared = [&gs](int stage) { return gs.stg[static_cast<std::size_t>(stage)] >= 1; };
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
    next_if(cleared(351));
    if (page == story::kLastPage) set_timer(story::kTimerVoiceB, story::kVoiceDelay);
    return;
  }
  play_sound(w, snd::kRefusal);
  if (page <= 2) {
    next_if(true);
  } else if (page <= 36) {
    next_if(cleared(10 * (page - 2)));  // the next page tells chapter page - 2
  } else if (page <= 38) {
    next_if(cleared(350));
  } else {
    next_if(cleared(351));
    if (page == 42) set_timer(story::kTimerVoiceA, story::kVoiceDelay);
  }
}

}  // namespace vm
