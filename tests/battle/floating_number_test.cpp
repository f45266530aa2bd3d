// Floating figures: life and drift per kind, what each shows (computed when drawn), the
// fading pictures, the Zek drop's number, the coin burst and the fire.
#include "battle/floating_number.h"

#include <gtest/gtest.h>

#include "game/sounds.h"
#include "platform/sdl_canvas.h"
#include "tests/platform/canvas_probe.h"
#include "tests/battle/battlefield_fixture.h"

namespace vm {
namespace {

class TextRecorder final : public NullDraw {
 public:
  struct Text {
    double x, y;
    std::string s;
    Color colour;
  };
  struct Sprite {
    std::string name;
    int frame;
    double x, y, xs, ys, alpha;
  };
  std::vector<Text> texts;
  std::vector<Text> shadows;  // the dark copies drawn under the figures
  std::vector<Sprite> sprites;
  void text(double x, double y, std::string_view s, const TextStyle& st) override {
    NullDraw::text(x, y, s, st);
    const bool shadow = st.color == kFigureShadow && st.alpha < 1;
    (shadow ? shadows : texts).push_back({x, y, std::string(s), st.color});
  }
  void sprite(const PictureDef& p, int frame, double x, double y, double xs, double ys, double a, Color t,
              double alpha) override {
    NullDraw::sprite(p, frame, x, y, xs, ys, a, t, alpha);
    sprites.push_back({p.name, frame, x, y, xs, ys, alpha});
  }
};

class FloatingNumbers : public test::BattlefieldFixture {
 protected:
  template <class K>
  TextRecorder drawn(K& f) {
    TextRecorder r;
    f.on_draw(r);
    return r;
  }
};

struct DriftCase {
  const KindInfo* kind;
  Entity* (*make)(World&);
  double dx, dy;  // over the whole life, creation's own move included
  Color colour;
};

template <class K>
Entity* make(World& w) {
  return w.create<K>(300, 600);
}

TEST_F(FloatingNumbers, EachKindLives30UpdatesAndDriftsByItsRule) {
  const DriftCase cases[] = {
      {&Gold::info(), make<Gold>, 0, -44.5, {255, 255, 0, 255}},
      {&Cre::info(), make<Cre>, -29.5, 30 + 44.5, {255, 0, 0, 255}},
      {&ZekDrop::info(), make<ZekDrop>, 44.5, 30 + 74.5, {0, 0, 255, 255}},
      {&Atk::info(), make<Atk>, -29.5, 44.5, {255, 255, 255, 255}},
      {&Spl::info(), make<Spl>, 0, 59.5, {0, 0, 255, 255}},
      {&TowerDmg::info(), make<TowerDmg>, 29.5, 44.5, {0, 255, 255, 255}},
      {&AtkQuessa::info(), make<AtkQuessa>, -44.5, 44.5, {255, 160, 64, 255}},
      {&AtkQuessa1::info(), make<AtkQuessa1>, 44.5, 44.5, {255, 160, 64, 255}},
      {&AtkPelloc::info(), make<AtkPelloc>, 0, 74.5, {128, 0, 128, 255}},
      {&StormEff::info(), make<StormEff>, 0, 74.5, {255, 0, 0, 255}},
      {&Beam1Eff::info(), make<Beam1Eff>, 0, 74.5, {0, 0, 0, 255}},
      {&Quorl1Eff::info(), make<Quorl1Eff>, 0, 74.5, {255, 0, 255, 255}},
  };
  gs().zek_add = 2;
  for (const DriftCase& c : cases) {
    SCOPED_TRACE(c.kind->name);
    auto& f = static_cast<FloatingNumber&>(*c.make(world));
    const Handle h = f.handle();
    double x = 300, y = 600;
    for (int i = 0; i < 29; ++i) {
      step();
      ASSERT_TRUE(world.exists(h)) << i;
      x = f.x;
      y = f.y;
    }
    TextRecorder r = drawn(f);
    ASSERT_EQ(r.texts.size(), 1u);
    EXPECT_EQ(r.texts[0].colour, c.colour);
    // The 30th update makes the last move (k = 0: v and h alone) and removes it.
    const FigureRow& row = f.row();
    EXPECT_NEAR(x + row.h * row.hdir - 300, c.dx, 1e-9);
    EXPECT_NEAR(y + row.v * row.vdir - 600, c.dy, 1e-9);
    step();
    EXPECT_FALSE(world.exists(h));
  }
}

// Where a figure draws, on the frame of its creation: its text's top-left corner and its
// picture, from the place it was created at.
TEST_F(FloatingNumbers, EachKindDrawsItsTextAndPictureAtItsOwnPlace) {
  struct Case {
    const KindInfo* kind;
    Entity* (*make)(World&);
    double text_dx, text_dy;
    const char* picture;  // nullptr: none
    double picture_dx, picture_dy;
    int picture_frame;
  } cases[] = {
      {&Gold::info(), make<Gold>, 0, 0, "coin", 60, 10, 0},
      {&Cre::info(), make<Cre>, 0, 30, "cre_mark", 0, 30, 0},
      {&ZekDrop::info(), make<ZekDrop>, 5, 35, "zek_icon", 0, 30, 1},
      {&Atk::info(), make<Atk>, 0, 0, nullptr, 0, 0, 0},
      {&Spl::info(), make<Spl>, 0, 10, nullptr, 0, 0, 0},
      {&TowerDmg::info(), make<TowerDmg>, 0, 0, nullptr, 0, 0, 0},
      {&AtkQuessa::info(), make<AtkQuessa>, 0, 0, nullptr, 0, 0, 0},
      {&AtkQuessa1::info(), make<AtkQuessa1>, 0, 0, nullptr, 0, 0, 0},
      {&AtkPelloc::info(), make<AtkPelloc>, 0, 0, nullptr, 0, 0, 0},
      {&StormEff::info(), make<StormEff>, 0, 0, nullptr, 0, 0, 0},
      {&Beam1Eff::info(), make<Beam1Eff>, 0, 0, nullptr, 0, 0, 0},
      {&Quorl1Eff::info(), make<Quorl1Eff>, 0, 0, nullptr, 0, 0, 0},
  };
  gs().zek_add = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind->name);
    auto& f = static_cast<FloatingNumber&>(*c.make(world));
    TextRecorder r = drawn(f);
    ASSERT_EQ(r.texts.size(), 1u);
    EXPECT_DOUBLE_EQ(r.texts[0].x, 300 + c.text_dx);
    EXPECT_DOUBLE_EQ(r.texts[0].y, 600 + c.text_dy);
    // Its drop shadow: the same text, a little below and to the right.
    ASSERT_EQ(r.shadows.size(), 1u);
    EXPECT_EQ(r.shadows[0].s, r.texts[0].s);
    EXPECT_DOUBLE_EQ(r.shadows[0].x, 300 + c.text_dx + kFigureShadowDx);
    EXPECT_DOUBLE_EQ(r.shadows[0].y, 600 + c.text_dy + kFigureShadowDy);
    if (!c.picture) {
      EXPECT_TRUE(r.sprites.empty());
    } else {
      ASSERT_EQ(r.sprites.size(), 1u);
      EXPECT_EQ(r.sprites[0].name, c.picture);
      EXPECT_EQ(r.sprites[0].frame, c.picture_frame);
      EXPECT_DOUBLE_EQ(r.sprites[0].x, 300 + c.picture_dx);
      EXPECT_DOUBLE_EQ(r.sprites[0].y, 600 + c.picture_dy);
      EXPECT_DOUBLE_EQ(r.sprites[0].xs, 1);
      EXPECT_DOUBLE_EQ(r.sprites[0].ys, 1);
      EXPECT_DOUBLE_EQ(r.sprites[0].alpha, 1);
    }
    f.destroy();
  }
}

// Figures land on the field, on monsters and on one another: each must read over anything,
// even a field of its own colour, so its rim and its shadow carry it.
TEST_F(FloatingNumbers, EveryFigureReadsOverAFieldOfItsOwnColourByItsRimAndShadow) {
  auto canvas = SdlCanvas::headless();
  ASSERT_NE(canvas, nullptr);
  gs().kb_atk_tt = gs().kb_mushroom_tt = gs().tower_atk = gs().quessa_atk = gs().pelloc_atk = 1234;
  gs().mongold = 4321;
  gs().zek_add = 2;
  gs().monlv = 7;
  using Make = Entity* (*)(World&);
  for (Make m : {make<Gold>, make<Cre>, make<ZekDrop>, make<Atk>, make<Spl>, make<TowerDmg>, make<AtkQuessa>,
                 make<AtkQuessa1>, make<AtkPelloc>, make<StormEff>, make<Beam1Eff>, make<Quorl1Eff>}) {
    auto& f = static_cast<FloatingNumber&>(*m(world));
    SCOPED_TRACE(std::string(f.kind_name()));
    const Color field = f.row().colour;
    canvas->begin_frame();
    canvas->draw().fill_rect({0, 0, 720, 1280}, field);
    f.picture_alpha = 0;  // the number alone
    f.on_draw(canvas->draw());
    test::CanvasProbe p(*canvas);
    const auto apart = [field](Color c) {
      return std::abs(c.r - field.r) + std::abs(c.g - field.g) + std::abs(c.b - field.b) > 150;
    };
    // The text itself vanishes into the field; what shows is its rim and its shadow.
    const test::Bounds whole = p.bounds(apart);
    const int shown = p.count(apart);
    // The text in the figure's style alone, without its shadow: the rim already shows
    // around every digit, and the shadow adds to it below and to the right.
    const std::string text = std::to_string(f.shown());
    canvas->begin_frame();
    canvas->draw().fill_rect({0, 0, 720, 1280}, field);
    canvas->draw().text(f.x + f.row().text_dx, f.y + f.row().text_dy, text, figure_style(field));
    test::CanvasProbe rim_only(*canvas);
    const test::Bounds rim = rim_only.bounds(apart);
    ASSERT_FALSE(rim.empty());
    EXPECT_GT(rim_only.count(apart), static_cast<int>(text.size()) * 60);
    EXPECT_EQ(whole.x1, rim.x1);
    EXPECT_EQ(whole.y1, rim.y1);
    f.destroy();
    if (field == kFigureShadow) continue;  // a black figure's shadow is lost on black; its rim is white
    EXPECT_GT(shown, rim_only.count(apart) + static_cast<int>(text.size()) * 20);
    EXPECT_GE(whole.x2, rim.x2 + kFigureShadowDx - 1);
    EXPECT_GE(whole.y2, rim.y2 + kFigureShadowDy - 1);
  }
}

TEST_F(FloatingNumbers, AFigureShowsTheValueOfTheMomentCutToAWholeNumber) {
  gs().kb_atk_tt = 10;
  gs().item_pos0 = 0.25;
  gs().dragon_red = 0;
  Atk& atk = *world.create<Atk>(100, 100);
  Cre& cre = *world.create<Cre>(100, 100);
  EXPECT_EQ(drawn(atk).texts[0].s, "12");
  EXPECT_EQ(drawn(cre).texts[0].s, "22");
  gs().item_pos0 = 0;  // the elixir ran out while the figures were up
  EXPECT_EQ(drawn(atk).texts[0].s, "10");
  EXPECT_EQ(drawn(cre).texts[0].s, "20");
  gs().monlv = 2;
  Beam1Eff& beam = *world.create<Beam1Eff>(100, 100);
  EXPECT_EQ(drawn(beam).texts[0].s, "600");
  gs().dragon_stage = 1;
  gs().dragon_level = 4;
  EXPECT_EQ(drawn(beam).texts[0].s, "1000");
}

TEST_F(FloatingNumbers, TwoKillsWithin30FramesBothShowTheLaterGold) {
  gs().mongold = 120;
  Gold& first = *world.create<Gold>(100, 100);
  step(10);
  gs().mongold = 75;
  Gold& second = *world.create<Gold>(200, 100);
  EXPECT_EQ(drawn(first).texts[0].s, "75");
  EXPECT_EQ(drawn(second).texts[0].s, "75");
  TextRecorder r = drawn(first);
  ASSERT_EQ(r.sprites.size(), 1u);
  EXPECT_EQ(r.sprites[0].name, "coin");
}

TEST_F(FloatingNumbers, AZekDropOfOneShowsTheIconAloneAndMoreShowsTheNumber) {
  ZekDrop& z = *world.create<ZekDrop>(100, 100);
  gs().zek_add = 1;
  TextRecorder one = drawn(z);
  EXPECT_TRUE(one.texts.empty());
  ASSERT_EQ(one.sprites.size(), 1u);
  EXPECT_EQ(one.sprites[0].name, "zek_icon");
  EXPECT_EQ(one.sprites[0].frame, 1);
  gs().zek_add = 2;
  TextRecorder two = drawn(z);
  ASSERT_EQ(two.texts.size(), 1u);
  EXPECT_EQ(two.texts[0].s, "2");
  EXPECT_DOUBLE_EQ(two.texts[0].x, z.x + 5);
  EXPECT_DOUBLE_EQ(two.texts[0].y, z.y + 5);
}

TEST_F(FloatingNumbers, TheCriticalMarkAndTheZekIconFadeOutOver20Updates) {
  Cre& cre = *world.create<Cre>(100, 100);
  ZekDrop& zek = *world.create<ZekDrop>(100, 100);
  gs().zek_add = 3;
  step(10);
  EXPECT_NEAR(drawn(cre).sprites[0].alpha, 0.5, 1e-9);
  step(10);
  EXPECT_TRUE(drawn(cre).sprites.empty());
  EXPECT_TRUE(drawn(zek).sprites.empty());
  EXPECT_EQ(drawn(zek).texts.size(), 1u);  // the number stays opaque
}

TEST_F(FloatingNumbers, TheCoinBurstPlaysOnceAndGoesWithItsAnimation) {
  GoldEf& g = *world.create<GoldEf>(100, 100);
  EXPECT_EQ(audio().plays(snd::kGold), 1);
  const Handle h = g.handle();
  const int frames = step_until([&] { return !world.exists(h); }, 100);
  EXPECT_EQ(frames, 30);  // six pictures at 0.2 a frame
  EffFire& fire = *world.create<EffFire>(100, 100);
  step(100);
  EXPECT_TRUE(world.exists(fire.handle()));
  EXPECT_DOUBLE_EQ(fire.anim_speed, 0.5);
}

}  // namespace
}  // namespace vm
