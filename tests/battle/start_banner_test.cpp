// The opening banner: its place, its text by stage or hunt, its shading from red at the left
// to yellow at the right and down to black, and its 45 frames.
#include "battle/start_banner.h"

#include "tests/battle/battle_ui_fixture.h"

namespace vm {
namespace {

class StartBanner : public test::BattleUiFixture {};

TEST_F(StartBanner, ShowsTheStageOrTheHuntShadedAcrossAndDownForFortyFiveFrames) {
  struct Case {
    double stage, hunt;
    std::string text;
  } cases[] = {{12, 0, "STAGE 12"}, {351, 0, "STAGE 351"}, {0, 1, "DRAGON HUNT"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    open_quiet(c.stage, c.hunt);
    Start* banner = world.create<Start>(0, 0);
    EXPECT_EQ(banner->x, 360);
    EXPECT_EQ(banner->y, 300);
    draw_frame();
    std::string drawn;
    std::vector<const test::FrameRecord::Text*> letters;
    for (const auto& t : rec.texts)
      if (t.style.font == FontRole::Large) {
        drawn += t.text;
        letters.push_back(&t);
      }
    EXPECT_EQ(drawn, c.text);
    ASSERT_GE(letters.size(), 2u);
    EXPECT_EQ(letters.front()->style.color, (Color{255, 0, 0, 255})) << "red at the left";
    EXPECT_GT(letters.back()->style.color.g, 200) << "yellow toward the right";
    for (std::size_t i = 1; i < letters.size(); ++i) {
      EXPECT_GT(letters[i]->x, letters[i - 1]->x);
      EXPECT_GE(letters[i]->style.color.g, letters[i - 1]->style.color.g);
      EXPECT_EQ(letters[i]->y, 250);
      EXPECT_EQ(letters[i]->style.gradient_to, (Color{0, 0, 0, 255})) << "black at the bottom";
    }
    EXPECT_NEAR((letters.front()->x + letters.back()->x) / 2, 360, 40) << "centred on x 360";
    step(43);
    EXPECT_TRUE(world.exists<Start>());
    step();
    EXPECT_FALSE(world.exists<Start>()) << "gone after 45 frames";
  }
}

}  // namespace
}  // namespace vm
