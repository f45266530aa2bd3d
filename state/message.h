// Message: the notice popup. A requester sets the game state's `message` to a notice number
// and creates one Message (show_message in game_access.h does both). From its creation the
// popup counts 45 frames (timer 0); every frame it draws the text of whatever number
// `message` holds at that moment; when the count ends it sets `message` to 0 and removes
// itself.
#pragma once

#include "game/depth.h"
#include "platform/entity.h"

namespace vm {

class Message final : public Kind<Message> {
 public:
  static constexpr std::string_view kName = "Message";
  static constexpr int kDepth = depth::kPopup;

  void on_create() override;
  void on_timer(int n) override;
  void on_draw(Draw& draw) override;
};

}  // namespace vm
