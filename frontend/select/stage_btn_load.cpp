/*
 * Builds and paints the contents of a select page from the stage progress in the game state. On a
 * chapter page, creation decides from the cleared stages which rows get buttons, which locks stay
 * visible and which faces show, and painting adds the art and the row names. The final page
 * instead creates its entry and the level-cap buttons and paints the texts around them.
 */
#include "frontend/select/stage_btn_load.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "frontend/final_boss.h"
#include "frontend/select/illust.h"
#include "frontend/select/illust_devil.h"
#include "frontend/select/select_layout.h"
#include "frontend/select/select_pictures.h"
#include "frontend/select/stage_buttons.h"
#include "platform/draw.h"
#include "platform/paint_kit.h"
#include "platform/picture_book.h"
#include "platform/world.h"
#include "shop/level_caps.h"
#include "state/game_access.h"

namespace vm {

namespace sl = select_layout;

namespace {

bool cleared(const GameState& gs, int stage) { return gs.stg[static_cast<std::size_t>(stage)] >= 1; }

// Builds one existing chapter row.
void build_row(World& w, const GameState& gs, int row, int chapter) {
  // Indexed by spot number, so entries 0 and 1 stay null. Spot 1 needs no lock: its stage opens
  // with the previous chapter's boss, which is already the condition for building the row.
  std::array<StageButton*, 10> locks{};  // spots 2 to 9
  for (int k = 2; k <= 9; ++k) {
    Point p = sl::spot(k, row);
    // The result is used below without a null test, so chapter has to be 1 to 35, the range
    // create_chapter_button accepts.
    locks[static_cast<std::size_t>(k)] = create_chapter_button(w, chapter, p.x, p.y);
  }
  Point b = sl::boss_spot(row);
  StageBoss* boss_lock = w.create<StageBoss>(b.x, b.y);
  std::array<StageButton*, 10> buttons{};
  for (int k = 1; k <= 9; ++k) {
    Point p = sl::spot(k, row);
    buttons[static_cast<std::size_t>(k)] = create_chapter_button(w, chapter, p.x, p.y);
  }
  StageBoss* boss = w.create<StageBoss>(b.x, b.y);

  for (int k = 1; k <= 9; ++k) buttons[static_cast<std::size_t>(k)]->set_face(k - 1);
  boss->set_face(chapter);
  for (int k = 2; k <= 9; ++k) {
    locks[static_cast<std::size_t>(k)]->set_face(select_pic::kLockFace);
    locks[static_cast<std::size_t>(k)]->depth = kSpotOverlayDepth;
  }
  boss_lock->set_face(select_pic::kBossLockFace);
  boss_lock->depth = kSpotOverlayDepth;

  // Clearing a stage hides the lock on the next spot. In chapter 2, k = 3 is stage 13: once
  // cleared, the lock on spot 4 goes and button 3 takes the third cleared face. After spot 9 comes
  // the boss, so stage 19 hides boss_lock.
  for (int k = 1; k <= 9; ++k) {
    int s = 10 * (chapter - 1) + k;
    if (!cleared(gs, s)) continue;
    if (k < 9) locks[static_cast<std::size_t>(k + 1)]->visible = false;
    else boss_lock->visible = false;
    buttons[static_cast<std::size_t>(k)]->set_face(select_pic::kClearedFaces + k - 1);
  }
  if (cleared(gs, 10 * chapter)) w.create<StageBossc>(b.x, b.y);
}

// A number cut to its whole part; any finite value, however large, prints.
std::string whole(double v) {
  // The largest double has 309 digits before the point, so 400 characters hold it with sign and
  // terminator. The floor keeps 12.9 at "12", where the format alone would round to 13; infinities
  // and NaN print as 0.
  char text[400];
  std::snprintf(text, sizeof text, "%.0f", std::isfinite(v) ? std::floor(v) : 0.0);
  return text;
}

}  // namespace

void RowPageBuilder::on_create() {
  const GameState& gs = game_state(*this);
  int p = page();
  for (int row = 0; row < sl::kRows; ++row) {
    int c = sl::chapter_of(p, row);
    // The cover depends on the chapter's own first stage, the row's buttons on the boss before it.
    // With stage 10 cleared and 11 not, chapter 2 gets both.
    if (!cleared(gs, 10 * (c - 1) + 1)) {
      Point at = sl::art_point(row);
      world().create<Illust>(at.x, at.y)->set_face(c - 1);
    }
  }
  for (int row = 0; row < sl::kRows; ++row) {
    int c = sl::chapter_of(p, row);
    // Chapter 1 is tested first because it has no boss before it: 10 * (c - 1) would be 0, which
    // is no stage.
    bool exists = c == 1 || cleared(gs, 10 * (c - 1));
    if (exists) build_row(world(), gs, row, c);
  }
}

void RowPageBuilder::on_draw(Draw& d) {
  const PictureDef& art = PictureBook::game().get(select_pic::kChapterArt);
  TextStyle label = paint::label_style(FontRole::Small, {236, 226, 190, 255}, HAlign::Left);
  label.size = 24;
  // Rows without buttons are painted too. Chapter 7 reads 61 - 70, from 10 * 7 - 9 and 10 * 7.
  for (int row = 0; row < sl::kRows; ++row) {
    int c = sl::chapter_of(page(), row);
    Point at = sl::art_point(row);
    d.sprite(art, c - 1, at.x, at.y, sl::kArtScale, sl::kArtScale, 0, kWhite, 0.5);
    // The row's name in the free strip under its buttons.
    std::string name = "CHAPTER " + std::to_string(c) + "   " + std::to_string(10 * c - 9) +
                       " - " + std::to_string(10 * c);
    d.text(at.x + 22, at.y + 194, name, label);
  }
}

// ---- the final stage's page ----

namespace {

constexpr Color kGold{174, 147, 83, 255};
constexpr Color kPaleYellow{250, 240, 100, 255};
constexpr Color kLightGrey{160, 155, 140, 255};

struct CapLabel {
  double x, y;
  std::string_view text;
};
// Nothing links a label to its button, so these positions have to be kept in step with the buttons
// that create_level_cap_buttons places.
constexpr std::array<CapLabel, 8> kCapLabels = {{
    {144, 915, "Kobbin"}, {288, 915, "Quessa"}, {432, 915, "Pelloc"}, {576, 915, "Tower"},
    {144, 1055, "Critical"}, {288, 1055, "ATK"}, {432, 1055, "SPL"}, {576, 1055, "HP"},
}};

TextStyle centred(FontRole role, Color colour) {
  TextStyle st = paint::label_style(role, colour, HAlign::Center, VAlign::Top);
  return st;
}

}  // namespace

void StageBtnLoad8::on_create() {
  world().create<IllustDevil>(sl::kFinalArtPoint.x, sl::kFinalArtPoint.y);
  create_level_cap_buttons(world());
}

void StageBtnLoad8::on_draw(Draw& d) {
  double devil = game_state(*this).devil;
  std::string name(kFinalBossName);
  d.fill_rect(sl::kFinalFrame, kGold);
  TextStyle body = centred(FontRole::Small, kPaleYellow);
  body.size = 24;
  d.text(360, 430, "Stop " + name + " before Vellmarch falls!", body);
  d.text(360, 460, name + " Lv." + whole(devil), body);
  TextStyle hint = centred(FontRole::Small, kLightGrey);
  hint.size = 21;
  d.text(360, 775, "Upgrade your champions and items to exceed your maximum level! ", hint);
  TextStyle label = centred(FontRole::Small, kLightGrey);
  for (const CapLabel& l : kCapLabels) d.text(l.x, l.y, l.text, label);
  d.text(360, 550, name, centred(FontRole::Headline, kGold));
  d.text(360, 620, whole(devil), centred(FontRole::Large, kGold));
}

}  // namespace vm
