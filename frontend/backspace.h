// Backspace: the back-key entity that a screen places. The device back key opens the quit
// dialog, unless the shop or one of its dialogs holds the key back. Whole-screen dialogs and
// story pages suspend it, so the key does nothing while they cover the screen.
#pragma once

#include "platform/entity.h"

namespace vm {

class Backspace final : public Kind<Backspace> {
 public:
  static constexpr std::string_view kName = "Backspace";

  void on_back_key() override;
};

}  // namespace vm
