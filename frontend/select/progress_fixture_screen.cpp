#include "frontend/select/progress_fixture_screen.h"

#include "frontend/select/progress_page.h"
#include "platform/world.h"
#include "state/boot.h"
#include "state/game_access.h"

namespace vm {

namespace {

class ProgressFixture final : public Kind<ProgressFixture> {
 public:
  static constexpr std::string_view kName = "ProgressFixture";
  // On the first frame rather than at creation: the screen stays open long enough for the
  // app to see that the named screen is the one that opened.
  void on_update() override {
    boot_load(game_state(*this), save_files(world()));
    world().open_screen(ProgressPage::screen(game_state(*this)));
  }
};

}  // namespace

void add_progress_fixture_screen(World& world) {
  ScreenDef s;
  s.name = std::string(kProgressFixtureScreen);
  s.layout = [](Placements& p) { p.add<ProgressFixture>(0, 0); };
  world.add_screen(std::move(s));
}

}  // namespace vm
