// The hero fixture screen (see hero_fixture_screen.h).
#include "game/hero_fixture_screen.h"

#include <array>
#include <string>

#include "battle/battle_screen.h"
#include "battle/monster.h"
#include "battle/monster_factory.h"
#include "platform/draw.h"
#include "platform/paint_kit.h"
#include "platform/picture_book.h"
#include "platform/world.h"
#include "state/game_access.h"

namespace vm {

namespace {

// The script: a first wave for the attack button, taps and traps (Mon2 and the ranged
// Mon3 are weak enough for the hero's shots), then waves that walk into the skills.
constexpr std::array<FixtureSpawn, 26> kSpawns = {{
    {5, 2, 360},    {5, 2, 200},    {25, 3, 520},   {45, 2, 280},   {70, 15, 440},
    {110, 2, 160},  {140, 20, 360}, {170, 2, 560},  {210, 16, 240}, {240, 2, 420},
    {300, 5, 262},  {300, 2, 220},  {320, 7, 300},  {360, 2, 120},  {380, 21, 480},
    {430, 6, 360},  {430, 2, 520},  {440, 15, 200}, {470, 17, 440}, {520, 8, 320},
    {520, 2, 560},  {560, 9, 160},  {600, 2, 400},  {640, 11, 280}, {680, 2, 480},
    {700, 10, 360},
}};

// The fixture's game state: both allies and the tower owned, Quessa at the level of her
// splinters, a hero strong enough for the first wave and close to his next level.
class HeroFixtureSetup final : public Kind<HeroFixtureSetup> {
 public:
  static constexpr std::string_view kName = "HeroFixtureSetup";
  void on_create() override {
    GameState& gs = game_state(*this);
    gs.quessa_skin = 0;
    gs.quessa_lv = 10;
    gs.quessa_atk = 12;
    gs.pelloc_skin = 0;
    gs.pelloc_atk = 25;
    gs.tower = 1;
    gs.kb_atk_tt = 14;
    gs.kb_exp = 60;
    gs.kb_mushquantity = 4;
    gs.monlv = 0;
    gs.nexus = gs.nexus_max = 3;
    gs.beam = gs.storm = gs.move = gs.quorl = 3;
  }
};

class HeroFixtureSpawner final : public Kind<HeroFixtureSpawner> {
 public:
  static constexpr std::string_view kName = "HeroFixtureSpawner";
  int frame = 0;
  void on_update() override {
    for (const FixtureSpawn& s : kSpawns) {
      if (s.frame != frame) continue;
      if (auto* m = static_cast<Monster*>(create_monster(world(), s.kind, s.x, 150))) {
        m->direction = 270;
        m->speed = m->monsp;
      }
    }
    ++frame;
  }
};

// A grass field with a dirt road down the middle to the nexus behind the hero.
void field(Draw& d) {
  d.gradient_rect({0, 0, 720, 1280}, {64, 128, 64, 255}, {40, 92, 48, 255});
  d.gradient_rect({230, 0, 490, 1280}, {170, 140, 96, 255}, {140, 110, 70, 255}, 0.55);
  for (int i = 0; i < 60; ++i) {
    const double x = (i * 197 + 31) % 720, y = 150 + (i * 331) % 1000;
    d.ellipse(x, y, 16, 5, {28, 64, 34, 255}, 0.35);
  }
  static constexpr std::array<std::string_view, 5> kDecor = {"🌳", "🌲", "🌼", "🪨", "🌷"};
  for (int i = 0; i < 12; ++i) {
    const double x = i % 2 ? 30 + (i * 13) % 60 : 660 + (i * 7) % 40;
    const double y = 190 + i * 58;
    d.glyph(kDecor[static_cast<std::size_t>(i) % kDecor.size()], x, y, 44);
  }
  // The nexus behind the hero and the line the monsters must not cross.
  d.ellipse(360, 1200, 150, 40, {20, 30, 40, 255}, 0.4);
  d.glyph("🏰", 360, 1180, 110);
  d.fill_rect({0, 818, 720, 832}, {255, 255, 255, 255}, 0.12);
}

// The gallery: every picture of the hero's side, large, a row per group.
class HeroGallery final : public Kind<HeroGallery> {
 public:
  static constexpr std::string_view kName = "HeroGallery";
  void on_draw(Draw& d) override {
    PictureBook& book = PictureBook::game();
    auto row_label = [&](double y, std::string_view text) {
      paint::label(d, 12, y, text, FontRole::Small, {255, 236, 160, 255}, HAlign::Left);
    };
    row_label(20, "Kobbin: skins 0-9, rest and attack");
    for (int i = 0; i < 20; ++i)
      d.sprite(book.get("kobbin"), i, 40 + 68.0 * (i % 10), 100 + 110.0 * (i / 10), 0.62, 0.62);
    for (int i = 0; i < 10; ++i) {
      d.sprite(book.get("mushroom"), i, 40 + 68.0 * i, 300, 1, 1);
      d.sprite(book.get("kb_bullet1"), i, 40 + 68.0 * i, 350, 1.5 + 0.1 * i, 1.5 + 0.1 * i);
      d.sprite(book.get("gun"), 2 * i, 30 + 68.0 * i, 390, 0.8, 0.8);
    }
    row_label(420, "Quessa: skins 0-8; Pelloc: skins 0-5");
    for (int i = 0; i < 9; ++i) {
      d.sprite(book.get("chmp1_quessa"), 2 * i, 40 + 76.0 * i, 490, 0.7, 0.7);
      d.sprite(book.get("chmp1_quessa_gun"), 2 * i, 53 + 76.0 * i, 510, 0.7, 0.7, 70);
      d.sprite(book.get("chmp1_quessa_bullet"), i, 40 + 76.0 * i, 555, 1 + 0.1 * i, 1 + 0.1 * i);
    }
    for (int i = 0; i < 6; ++i) {
      d.sprite(book.get("chmp2_pelloc_idle" + std::to_string(i)), 0, 50 + 110.0 * i, 630, 0.8, 0.8);
      d.sprite(book.get("chmp2_pelloc_bullet"), i, 90 + 110.0 * i, 600, 1, 1);
    }
    row_label(690, "blasts, mark, tower, skills");
    for (int k = 0; k < 3; ++k)
      d.sprite(book.get("chmp2_pelloc_r" + std::to_string(k)), 4, 70 + 130.0 * k, 770, 2, 2);
    d.sprite(book.get("chmp2_screen"), 0, 460, 770, 2, 2, 0, kBlack, 0.5);
    d.sprite(book.get("tower"), 0, 580, 770, 0.9, 0.9);
    d.sprite(book.get("tower"), 1, 670, 770, 0.9, 0.9);
    for (int i = 0; i < 4; ++i) d.sprite(book.get("skill_button"), i, 50 + 70.0 * i, 880, 1, 1);
    d.sprite(book.get("beam"), 0, 340, 880, 4, 4);
    d.sprite(book.get("beam1"), 0, 420, 1000, 3, 1.2);
    d.sprite(book.get("storm"), 0, 500, 880, 4, 4, 90);
    d.sprite(book.get("quorl_glow"), 0, 620, 880, 1, 1, -20);
    d.sprite(book.get("quorl"), 0, 620, 880, 1, 1);
    d.sprite(book.get("move"), 0, 120, 1050, 5, 5, -10, kWhite, 0.6);
    d.sprite(book.get("quorler"), 0, 260, 1050, 1.2, 1.2);
    d.sprite(book.get("quorl_atk"), 0, 330, 1050, 4, 4);
    d.sprite(book.get("lveff"), 0, 540, 1100, 1, 1);
    d.sprite(book.get("bullet_sys"), 3, 80, 1200, 0.8, 0.8);
    d.sprite(book.get("bullet_sys"), 0, 170, 1200, 0.8, 0.8);
    d.sprite(book.get("skicon_r"), 1, 260, 1200, 0.8, 0.8);
    d.sprite(book.get("skicon_r"), 2, 350, 1200, 0.8, 0.8);
    d.sprite(book.get("auto_btn"), 0, 440, 1200, 1, 1);
    d.sprite(book.get("auto_btn"), 1, 510, 1200, 1, 1);
    d.sprite(book.get("trans_btn"), 0, 590, 1200, 1, 1);
    d.sprite(book.get("trans_btn"), 1, 670, 1250, 1, 1);
  }
};

}  // namespace

void add_hero_fixture_screen(World& world) {
  ScreenDef g;
  g.name = std::string(kHeroGalleryScreen);
  g.layout = [](Placements& p) { p.add<HeroGallery>(0, 0); };
  g.background = [](Draw& d) { d.gradient_rect({0, 0, 720, 1280}, {40, 90, 60, 255}, {24, 60, 40, 255}); };
  world.add_screen(std::move(g));

  ScreenDef s;
  s.name = std::string(kHeroFixtureScreen);
  s.layout = [](Placements& p) {
    p.add<HeroFixtureSetup>(0, 0);
    place_battle_entities(p);  // the battle display among them brings the skill buttons
    p.add<HeroFixtureSpawner>(0, 0);
  };
  s.background = field;
  world.add_screen(std::move(s));
}

}  // namespace vm
