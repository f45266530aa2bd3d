// A running game with the shop: a new game loaded from the empty save folder, the shop
// opened over a plain screen, taps on its tabs and buttons, what the save files hold, the
// notices shown, and a Draw that records the texts drawn.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/draw.h"
#include "platform/ini_store.h"
#include "platform/picture_book.h"
#include "platform/sdl_canvas.h"
#include "shop/point_menu.h"
#include "shop/shop_controls.h"
#include "shop/shop_tabs.h"
#include "state/save_files.h"
#include "tests/support/game_fixture.h"

namespace vm::test {

// Records every text and every picture drawn, to check what a tab or a dialog shows.
class TextRecorder : public NullDraw {
 public:
  void text(double x, double y, std::string_view utf8, const TextStyle& style) override {
    NullDraw::text(x, y, utf8, style);
    texts.push_back({std::string(utf8), x, y, style.color, text_size(utf8, style), style.halign, style.valign});
  }
  void sprite(const PictureDef& pic, int frame, double x, double y, double xs, double ys, double angle, Color tint,
              double alpha) override {
    NullDraw::sprite(pic, frame, x, y, xs, ys, angle, tint, alpha);
    sprites.push_back({pic.name, frame, x, y, pic.width * xs});
  }
  struct Line {
    std::string text;
    double x, y;
    Color color;
    Size size;
    HAlign halign;
    VAlign valign;
    // The edges of the line as drawn.
    double left() const {
      return halign == HAlign::Left ? x : halign == HAlign::Center ? x - size.w / 2 : x - size.w;
    }
    double right() const { return left() + size.w; }
    double top() const {
      return valign == VAlign::Top ? y : valign == VAlign::Middle ? y - size.h / 2 : y - size.h;
    }
    Rect box() const { return {left(), top(), right(), top() + size.h}; }
  };
  struct Sprite {
    std::string picture;
    int frame;
    double x, y;
    double width;  // as drawn
  };
  std::vector<Line> texts;
  std::vector<Sprite> sprites;
  const Sprite* find_sprite(std::string_view picture) const {
    for (const Sprite& s : sprites)
      if (s.picture == picture) return &s;
    return nullptr;
  }
  bool has(std::string_view s) const {
    for (const Line& l : texts)
      if (l.text == s) return true;
    return false;
  }
  const Line* find(std::string_view s) const {
    for (const Line& l : texts)
      if (l.text == s) return &l;
    return nullptr;
  }
  // The text drawn at height y (and at x, when given), so that a short figure is told apart
  // from the same figure elsewhere.
  bool has_at(std::string_view s, double y, std::optional<double> x = {}) const {
    for (const Line& l : texts)
      if (l.text == s && l.y == y && (!x || l.x == *x)) return true;
    return false;
  }
  std::string all() const {
    std::string out;
    for (const Line& l : texts) out += "[" + l.text + "] ";
    return out;
  }
};

// A TextRecorder that measures texts with the game's fonts, for checks of where texts end.
class MeasuringRecorder : public TextRecorder {
 public:
  MeasuringRecorder() : m_canvas(SdlCanvas::headless()) {}
  bool ready() const { return m_canvas != nullptr; }
  Size text_size(std::string_view utf8, const TextStyle& style) override {
    return m_canvas ? m_canvas->draw().text_size(utf8, style) : TextRecorder::text_size(utf8, style);
  }

 private:
  std::unique_ptr<SdlCanvas> m_canvas;
};

// The fields (and stage entries) whose values differ between two states, one line each;
// the notice number is left out.
inline std::string differences(const GameState& a, const GameState& b) {
  GameState x = a, y = b;
  x.message = y.message = 0;
  std::string da = dump(x), db = dump(y), out;
  std::size_t i = 0, j = 0;
  while (i < da.size() && j < db.size()) {
    std::size_t ei = da.find('\n', i), ej = db.find('\n', j);
    std::string la = da.substr(i, ei - i), lb = db.substr(j, ej - j);
    if (la != lb) out += la + " / " + lb + "\n";
    i = ei + 1;
    j = ej + 1;
  }
  return out;
}

class ShopTest : public GameFixture {
 protected:
  ShopTest() { new_game(); }

  // The new-game values, as the boot leaves them after loading an empty save folder.
  void new_game() { load0(gs(), save_files(world)); }

  // The shop over a plain screen: its button, and a tap on it.
  void open_shop() {
    if (!world.exists<PointMenu>()) world.create<PointMenu>(360, 750);
    tap(360, 750);
  }
  static double tab_x(int k) { return 105 + 100.0 * (k - 1); }
  void tab(int k) { tap(tab_x(k), 150); }
  void shop_at_tab(int k) {
    open_shop();
    tab(k);
  }
  void yes() { tap(300, 690); }
  void no() { tap(420, 690); }

  // What a save file holds for a field (NaN when the key is missing).
  double on_disk(SaveFile file, const std::string& field) {
    IniFile ini;
    ini.open(save_files(world).path(file));
    return ini.read(SaveFiles::section(file), save_key(field), std::numeric_limits<double>::quiet_NaN());
  }
  void remove_saves() {
    for (SaveFile f : {SaveFile::Main, SaveFile::Gold, SaveFile::Stage, SaveFile::Etc, SaveFile::Mate})
      std::filesystem::remove(save_files(world).path(f));
  }
  bool saved(SaveFile file) { return std::filesystem::exists(save_files(world).path(file)); }

  int notice() { return static_cast<int>(gs().message); }
  // How many times any of `lines` was played.
  int plays_of(std::span<const std::string_view> lines) {
    int n = 0;
    for (std::string_view l : lines) n += audio().plays(l);
    return n;
  }
  template <class K>
  int members() {
    int n = 0;
    for (Entity* e : world.members(K::info()))
      if (e->alive()) ++n;
    return n;
  }
  template <class K>
  int suspended_members() {
    int n = 0;
    for (Entity* e : world.members(K::info()))
      if (e->alive() && e->suspended()) ++n;
    return n;
  }

  // The texts drawn in one frame.
  TextRecorder frame_texts() {
    TextRecorder rec;
    world.step(&rec);
    return rec;
  }
};

}  // namespace vm::test
