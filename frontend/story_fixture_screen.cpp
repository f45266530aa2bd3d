/*
 * Puts a story page on screen straight from the stage progress, without a battle being played.
 * When the screen starts, the fixture loads the game state if services exist, works out which
 * stage to present as just won, writes it to stage_name and creates the story scene on the
 * matching page.
 */
#include "frontend/story_fixture_screen.h"

#include "frontend/ad.h"
#include "frontend/scene.h"
#include "frontend/story_pages.h"
#include "platform/world.h"
#include "state/boot.h"
#include "state/game_access.h"

namespace vm {

namespace {

// Stands in for the stage result of the latest cleared tenth stage.
class StoryFixture final : public Kind<StoryFixture> {
 public:
  static constexpr std::string_view kName = "StoryFixture";
  void on_screen_start() override {
    World& w = world();
    GameState& gs = game_state(w);
    if (w.has_services()) boot_load(gs, save_files(w));
    if (gs.stg[351] >= 1) {
      gs.stage_name = 351;
      w.create<Scene>(360, 680)->page = story::kEndingFirst;
      return;
    }
    int chapter = 1;
    // The loop does not stop at a match, so the highest cleared chapter wins: stages 10 and 30
    // cleared give 3. With none cleared it stays at 1.
    for (int c = 1; c <= 35; ++c)
      if (gs.stg[static_cast<std::size_t>(10 * c)] >= 1) chapter = c;
    gs.stage_name = 10 * chapter;
    w.create<Ad>(360, 560);
    w.create<Scene>(360, 680)->page = story::chapter_page(chapter);
  }
  void on_draw(Draw&) override {}
};

}  // namespace

void add_story_fixture_screen(World& world) {
  ScreenDef s;
  s.name = std::string(kStoryFixtureScreen);
  s.layout = [](Placements& p) { p.add<StoryFixture>(0, 0); };
  world.add_screen(std::move(s));
}

}  // namespace vm
