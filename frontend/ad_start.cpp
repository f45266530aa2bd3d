#include "frontend/ad_start.h"

#include <string>

#include "platform/draw.h"
#include "platform/paint_kit.h"
#include "platform/services.h"
#include "platform/world.h"

namespace vm {

void AdStart::on_create() {
  bool online = world().has_services() && world().services().device().online();
  set_timer(online ? kTimerOnline : kTimerOffline, kWaitFrames);
}

void AdStart::on_timer(int n) {
  // The game does not wait for the load: the advert is ready by the time a chapter ends.
  if (n == kTimerOnline && world().has_services()) world().services().adverts().load_interstitial();
  world().next_screen();
}

void AdStart::on_key(char letter) {
  if (letter == 'n') world().next_screen();
}

void AdStart::on_game_start() {
  if (!world().has_services()) return;
  Services& s = world().services();
  s.adverts().init_interstitial(s.settings().text("interstitial_unit"));
}

void AdStart::on_draw(Draw& draw) {
  // Seven lines with a blank line between each two, the block's top at y 800.
  std::string block;
  for (std::size_t i = 0; i < std::size(kLegalLines); ++i) {
    if (i > 0) block += "##";
    block += kLegalLines[i];
  }
  TextStyle style = paint::label_style(FontRole::Small, kWhite, HAlign::Center, VAlign::Top);
  style.size = 21;
  draw.text(360, 800, block, style);
}

}  // namespace vm
