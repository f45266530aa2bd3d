// A running game with the game's battle screens (the controller, the hero and his controls,
// the battle display and the back key), plus a quiet battle screen without a controller
// (nothing spawns, no outcome comes) for the display, the buffs, the spells and the pause
// panel. A recording Draw keeps what one frame drew; helpers tap the entities of a
// kind and read the save files back.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "battle/battle_screen.h"
#include "battle/hpbody.h"
#include "battle/kobbin.h"
#include "battle/monster_factory.h"
#include "battle/stop_btn.h"
#include "battle/ui.h"
#include "game/screens.h"
#include "game/sounds.h"
#include "platform/picture_book.h"
#include "tests/waves/hunt_play.h"

namespace vm::test {

// What one frame drew: texts with their anchor, sprites with their picture and place, and
// rounded rectangles.
class FrameRecord final : public NullDraw {
 public:
  struct Text {
    std::string text;
    double x, y;
    TextStyle style;
    int order;  // of all the texts and sprites of the frame
  };
  struct Sprite {
    std::string picture;
    int frame;
    double x, y, xscale, yscale, angle, alpha;
    bool part;
    Rect src;
    int order;
  };
  struct RoundRect {
    Rect r;
    Color colour;
    bool outline_only;
    int order;
  };

  void sprite(const PictureDef& pic, int frame, double x, double y, double xscale, double yscale, double angle,
              Color tint, double alpha) override {
    sprites.push_back({pic.name, frame, x, y, xscale, yscale, angle, alpha, false, {}, m_order++});
    NullDraw::sprite(pic, frame, x, y, xscale, yscale, angle, tint, alpha);
  }
  void sprite_part(const PictureDef& pic, int frame, const Rect& src, double x, double y, double xscale,
                   double yscale, Color tint, double alpha) override {
    sprites.push_back({pic.name, frame, x, y, xscale, yscale, 0, alpha, true, src, m_order++});
    NullDraw::sprite_part(pic, frame, src, x, y, xscale, yscale, tint, alpha);
  }
  void round_rect(const Rect& r, double radius, Color c, double alpha, bool outline_only) override {
    round_rects.push_back({r, c, outline_only, m_order++});
    NullDraw::round_rect(r, radius, c, alpha, outline_only);
  }
  void text(double x, double y, std::string_view s, const TextStyle& st) override {
    texts.push_back({std::string(s), x, y, st, m_order++});
    NullDraw::text(x, y, s, st);
  }

  const Text* find_text(std::string_view s) const {
    for (const Text& t : texts)
      if (t.text == s) return &t;
    return nullptr;
  }
  const Text* text_at(double x, double y) const {
    for (const Text& t : texts)
      if (t.x == x && t.y == y) return &t;
    return nullptr;
  }
  std::vector<Sprite> of(std::string_view picture) const {
    std::vector<Sprite> out;
    for (const Sprite& s : sprites)
      if (s.picture == picture) out.push_back(s);
    return out;
  }
  void clear() {
    texts.clear();
    sprites.clear();
    round_rects.clear();
    m_order = 0;
  }

  std::vector<Text> texts;
  std::vector<Sprite> sprites;
  std::vector<RoundRect> round_rects;

 private:
  int m_order = 0;
};

inline constexpr const char* kQuietBattle = "TestQuietBattle";

class BattleUiFixture : public waves::testing::HuntFixture {
 protected:
  BattleUiFixture() {
    ScreenDef quiet;
    quiet.name = kQuietBattle;
    quiet.layout = [](Placements& p) { place_battle_entities(p); };
    world.add_screen(std::move(quiet));
  }

  // The quiet battle: three nexus lives, the stage named, nothing spawning.
  void open_quiet(double stage_name = 3, double dragon_stage = 0) {
    gs().stage_name = stage_name;
    gs().dragon_stage = dragon_stage;
    gs().nexus_max = gs().nexus = 3;
    world.open_screen(kQuietBattle);
    step();
  }

  // One frame drawn into `rec`.
  void draw_frame() {
    rec.clear();
    world.step(&rec);
  }

  template <class K>
  K* first_of() const {
    std::vector<Entity*> m = world.members(K::info());
    return m.empty() ? nullptr : static_cast<K*>(m.front());
  }
  // A press and a release on the oldest live member of K.
  template <class K>
  void tap_first() {
    K* k = world.first<K>();
    ASSERT_NE(k, nullptr) << K::kName;
    const double x = k->x, y = k->y;
    tap(x, y);
  }
  void open_pause() { tap(660, 60); }

  Hpbody& body() { return *world.first<Hpbody>(); }
  // A monster of kind 2 (the class Mon2), standing still.
  Entity* spawn_mon2(double x, double y) {
    Entity* m = create_monster(world, 2, x, y);
    m->speed = 0;
    return m;
  }
  bool file_on_disk(SaveFile f, bool backup = false) const {
    return std::filesystem::exists(SaveFiles(dir.path()).path(f, backup));
  }
  void remove_saves() {
    for (SaveFile f : {SaveFile::Main, SaveFile::Gold, SaveFile::Stage, SaveFile::Etc, SaveFile::Mate})
      for (bool bu : {false, true}) std::filesystem::remove(SaveFiles(dir.path()).path(f, bu));
  }
  // Whether an effect that any entity plays now is heard (the sound switch lets it through).
  bool effects_heard() {
    const int before = audio().plays(snd::kSelect);
    play_sound(world, snd::kSelect);
    return audio().plays(snd::kSelect) > before;
  }

  FrameRecord rec;
};

}  // namespace vm::test
