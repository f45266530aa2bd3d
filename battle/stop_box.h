// StopBox: the pause panel, drawn over a still picture of the screen with its board at
// (360, 560). It creates its controls (close, shop, menu, retry, next stage in a campaign
// stage, the sound and music switches, backup, restore, quit) and writes the main, currency
// and materials files when it opens, and before them the stage file when a won run's outcome
// countdown is running.
//
// The panel's close set (the panel and its ten controls) goes together whenever the panel
// closes. Every way back from the panel to the battle (its close button, the backup dialog,
// the quit dialog on a chapter's battle screen) resumes every suspended entity, removes the
// close set, sets the pause button's `pause` back to 0 and brings back the slowing field's
// loop; only the close button also brings the banner back. On the dragon hunt's screen the
// quit dialog's close leaves the panel open, its controls live, over the running hunt.
#pragma once

#include <memory>

#include "game/depth.h"
#include "platform/draw.h"
#include "platform/entity.h"

namespace vm {

class StopBox final : public Kind<StopBox> {
 public:
  static constexpr std::string_view kName = "StopBox";
  static constexpr int kDepth = depth::kPanel;

  void on_create() override;
  void on_draw(Draw& draw) override;
  void on_destroy() override;

 private:
  std::shared_ptr<Still> m_still;
};

// Removes every member of the close set, suspended ones too.
void remove_pause_panel(World& w);
// The way back from the pause panel to the battle, banner aside.
void return_from_pause_panel(World& w);

// Removes every member of a kind, suspended ones too.
void remove_every(World& w, const KindInfo& kind);

}  // namespace vm
