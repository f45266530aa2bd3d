// The running game for the front end's tests: the game installed on a screen of its order,
// a save folder that can be prepared before the boot, and a canvas that remembers what the
// last frame drew (texts, pictures and filled boxes) so tests can look at panels and pages.
#pragma once

#include <string>
#include <vector>

#include "game/screens.h"
#include "platform/picture_book.h"
#include "state/save_files.h"
#include "tests/support/game_fixture.h"

namespace vm::test {

class RecordingDraw final : public NullDraw {
 public:
  struct Text {
    double x, y;
    std::string text;
    TextStyle style;
  };
  struct Sprite {
    std::string picture;
    int frame;
    double x, y, xscale, yscale, alpha;
    Color tint;
    int order;  // place among every sprite and box of the frame, so tests can see layers
  };
  struct Box {
    Rect r;
    Color c;
    int order;
  };

  void text(double x, double y, std::string_view utf8, const TextStyle& style) override {
    texts.push_back({x, y, std::string(utf8), style});
    NullDraw::text(x, y, utf8, style);
  }
  void sprite(const PictureDef& pic, int frame, double x, double y, double xs, double ys, double angle,
              Color tint, double alpha) override {
    sprites.push_back({pic.name, frame, x, y, xs, ys, alpha, tint, m_order++});
    NullDraw::sprite(pic, frame, x, y, xs, ys, angle, tint, alpha);
  }
  void fill_rect(const Rect& r, Color c, double alpha) override {
    boxes.push_back({r, c, m_order++});
    NullDraw::fill_rect(r, c, alpha);
  }
  void clear() {
    texts.clear();
    sprites.clear();
    boxes.clear();
    m_order = 0;
  }

  // The first text drawn that equals `s`, or nullptr.
  const Text* find(std::string_view s) const {
    for (const Text& t : texts)
      if (t.text == s) return &t;
    return nullptr;
  }
  int count(std::string_view s) const {
    int n = 0;
    for (const Text& t : texts) n += t.text == s ? 1 : 0;
    return n;
  }
  // Whether any drawn text contains `part`.
  bool contains(std::string_view part) const {
    for (const Text& t : texts)
      if (t.text.find(part) != std::string::npos) return true;
    return false;
  }
  const Sprite* sprite_of(std::string_view picture) const {
    for (const Sprite& s : sprites)
      if (s.picture == picture) return &s;
    return nullptr;
  }

  std::vector<Text> texts;
  std::vector<Sprite> sprites;
  std::vector<Box> boxes;

 private:
  int m_order = 0;
};

class FrontFixture : public GameFixture {
 protected:
  FrontFixture() { services.device().set_browser_enabled(false); }

  // Installs the game and opens `first` (the legal notice when empty).
  void start(const std::string& first = "") {
    game_hooks().install(world, first);
    m_installed = true;
  }
  // Boots the save folder as the prologue does (a new game for an empty folder); the game
  // is installed first if need be. The prologue stays open for a new player.
  void boot() {
    if (!m_installed) start(kTitleScreen);
    world.open_screen(kPrologueScreen);
  }
  // Opens `name` over the game state as the test has left it.
  void open(const std::string& name) { world.open_screen(name); }
  // Steps with the recording canvas: `canvas` then holds what the last frame drew.
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      canvas.clear();
      world.step(&canvas);
    }
  }
  void tap(double x, double y) {
    press(x, y);
    step();
    release(x, y);
    step();
  }
  void key(char letter) { world.push_input({InputEvent::Type::Key, 0, 0, 0, letter}); }
  // Steps until the open screen is `name` (at most `limit` frames); true when it opened.
  bool step_until_screen(const std::string& name, int limit = 600) {
    for (int i = 0; i < limit && world.screen() != name; ++i) step();
    return world.screen() == name;
  }

  SaveFiles files() const { return SaveFiles(dir.path()); }
  std::string screen() const { return world.screen(); }

  RecordingDraw canvas;

 private:
  bool m_installed = false;
};

}  // namespace vm::test
