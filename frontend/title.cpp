/*
 * Opens the title with its picture and music, then leaves it through Tap's timer, which each
 * release sets back to its full wait, so the next screen opens only after the last tap.
 */
#include "frontend/title.h"

#include <cmath>
#include <numbers>

#include "frontend/story_pictures.h"
#include "game/sounds.h"
#include "platform/draw.h"
#include "platform/picture_book.h"
#include "platform/services.h"
#include "platform/world.h"
#include "state/game_access.h"

namespace vm {

void Main::on_create() {
  show("title_picture", 0);
  xscale = yscale = 2;
  play_sound(world(), snd::kTitleMusic, true);
}

void Main::on_game_start() {
  if (world().has_services()) world().services().adverts().init_interstitial("");
}

void Tap::on_release_anywhere(double, double) {
  set_timer(0, kWaitFrames);
  if (world().has_services() && !world().services().audio().is_playing(snd::kStart))
    play_sound(world(), snd::kStart);
}

void Tap::on_draw(Draw& draw) {
  // A quarter of the way through, at frame 12, the phase is 1, giving scale 1.04 and opacity 1; at
  // frame 36 it is -1, giving 0.96 and 0.72.
  const double phase = std::sin(2 * std::numbers::pi * pulse_frame / kPulseFrames);
  const double scale = 1 + 0.04 * phase;
  draw.sprite(PictureBook::game().get(kTitleTapPicture), 0, kCueX, kCueY, scale, scale, 0, kWhite, 0.86 + 0.14 * phase);
}

void Tap::on_timer(int) {
  if (world().has_services()) world().services().audio().stop(snd::kTitleMusic);
  world().next_screen();
}

}  // namespace vm
