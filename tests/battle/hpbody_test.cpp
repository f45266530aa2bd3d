// The body line's place: a strip across the whole field between the spawn line and the hero,
// wherever its creator puts it.
#include "battle/hpbody.h"

#include "battle/kobbin.h"
#include "tests/support/game_fixture.h"

namespace vm {
namespace {

class HpbodyTest : public GameFixture {};

TEST_F(HpbodyTest, SpansTheFieldInFrontOfTheHero) {
  Hpbody* line = world.create<Hpbody>(123, 456);
  const Rect r = line->outline();
  EXPECT_DOUBLE_EQ(r.x1, 0);
  EXPECT_DOUBLE_EQ(r.x2, 720);
  EXPECT_DOUBLE_EQ(r.y1, Hpbody::kTop);
  EXPECT_DOUBLE_EQ(r.height(), Hpbody::kHeight);
  EXPECT_GT(r.y1, 150);           // below the spawn line
  EXPECT_LT(r.y2, Kobbin::kY);    // in front of the hero
  EXPECT_EQ(line->kb_live, 1);
}

}  // namespace
}  // namespace vm
