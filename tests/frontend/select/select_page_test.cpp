// The page builders and the chapter covers.
#include <gtest/gtest.h>

#include "game/sounds.h"
#include "frontend/final_boss.h"
#include "frontend/quit_dialog.h"
#include "frontend/rank.h"
#include "frontend/select/illust.h"
#include "frontend/select/illust_devil.h"
#include "frontend/select/page_arrows.h"
#include "frontend/select/stage_btn_load.h"
#include "shop/exit_shop.h"
#include "shop/level_caps.h"
#include "shop/point_menu.h"
#include "shop/shop_tabs.h"
#include "tests/frontend/select/select_fixture.h"

namespace vm {
namespace {

// Sets progress with clear_through, opens one of the eight select pages and checks what stands
// there: covers, stage and boss buttons, lock faces, marks, texts and the top bar. Progress is set
// before the page opens, and a later change is followed by another opening. The touch tests then
// press, tap or send the back key and check that a cover, the shop or a dialog takes the page's
// buttons out of play and gives them back. TextLog records what one drawn frame puts on the
// screen, for the tests of the last page.
class SelectPage : public SelectFixture {
 protected:
  // The face of each cover, in the order the world visits them. A face is the chapter number less
  // one, so page 2 without chapter 6's cover gives 6, 7, 8, 9. The tests compare whole vectors, so
  // the order counts as well as the set.
  std::vector<int> cover_faces() {
    std::vector<int> faces;
    world.each<Illust>([&](Illust& i) { faces.push_back(i.frame_index()); });
    return faces;
  }
  // Buttons and lock faces of one chapter's kind.
  int chapter_members(int chapter) {
    int n = 0;
    // Lock faces are StageButtons too, so this visits both kinds; the comparison adds 1 for a
    // match and 0 otherwise.
    world.each<StageButton>([&](StageButton& b) { n += b.chapter() == chapter; });
    return n;
  }
};

TEST_F(SelectPage, NewGameFirstPage) {
  clear_through(0);
  open_page(1);
  EXPECT_EQ(cover_faces(), (std::vector<int>{0, 1, 2, 3, 4}));
  // The boss spot's button and lock face are StageButtons as well, but they are not among these
  // 17: spots 1 to 9 give nine buttons, and spots 2 to 9 give eight lock faces.
  EXPECT_EQ(chapter_members(1), 17);  // nine buttons and eight lock faces
  for (int c = 2; c <= 5; ++c) EXPECT_EQ(chapter_members(c), 0) << c;
  ASSERT_NE(button_at(spot(1, 0)), nullptr);
  EXPECT_EQ(button_at(spot(1, 0))->frame_index(), 0);
  EXPECT_EQ(lock_at(spot(1, 0)), nullptr) << "the first stage of a row has no lock face";
  // A locked spot holds two entities at the same point, told apart by depth. The button keeps its
  // uncleared face, k - 1, under the visible lock.
  for (int k = 2; k <= 9; ++k) {
    ASSERT_NE(lock_at(spot(k, 0)), nullptr) << k;
    EXPECT_TRUE(lock_at(spot(k, 0))->visible) << k;
    EXPECT_EQ(lock_at(spot(k, 0))->frame_index(), 20) << k;
    EXPECT_EQ(button_at(spot(k, 0))->frame_index(), k - 1) << k;
  }
  ASSERT_NE(lock_at(boss(0)), nullptr);
  EXPECT_TRUE(lock_at(boss(0))->visible);
  EXPECT_EQ(lock_at(boss(0))->frame_index(), 0);
  // A boss button's face is its chapter number, here 1 and on page 2's first row 6.
  EXPECT_EQ(button_at(boss(0))->frame_index(), 1);
  EXPECT_EQ(world.count<StageBossc>(), 0);
}

TEST_F(SelectPage, AChapterInProgress) {
  // Page 2 begins at stage 51, so 57 puts spots 1 to 7 among the cleared stages, leaves spot 8
  // (stage 58) open and spot 9 (stage 59) locked.
  clear_through(57);
  open_page(2);
  EXPECT_EQ(cover_faces(), (std::vector<int>{6, 7, 8, 9})) << "no cover on chapter 6";
  for (int c = 7; c <= 10; ++c) EXPECT_EQ(chapter_members(c), 0) << c;
  for (int k = 1; k <= 7; ++k) {
    // A cleared stage shows its uncleared face plus 10: spot 7 goes from 6 to 16.
    EXPECT_EQ(button_at(spot(k, 0))->frame_index(), 10 + k - 1) << k;
    // Spot 1 has no lock face, so lock_at gives nullptr there and must not be followed.
    if (k >= 2) {
      EXPECT_FALSE(lock_at(spot(k, 0))->visible) << k;
    }
  }
  // An open stage that is not yet won keeps the uncleared face; its lock face still exists but is
  // hidden.
  EXPECT_EQ(button_at(spot(8, 0))->frame_index(), 7);
  EXPECT_FALSE(lock_at(spot(8, 0))->visible) << "stage 58 is open";
  EXPECT_TRUE(lock_at(spot(9, 0))->visible);
  EXPECT_TRUE(lock_at(boss(0))->visible);
  EXPECT_EQ(button_at(boss(0))->frame_index(), 6);
  EXPECT_EQ(world.count<StageBossc>(), 0);
}

TEST_F(SelectPage, AClearedChapterOpensTheNextRowUnderItsCover) {
  clear_through(60);
  open_page(2);
  // Winning against the boss leaves its button's face alone. The mark at the same point, checked
  // below, shows the win.
  EXPECT_EQ(button_at(boss(0))->frame_index(), 6);
  EXPECT_FALSE(lock_at(boss(0))->visible);
  ASSERT_EQ(world.count<StageBossc>(), 1);
  EXPECT_EQ(world.first<StageBossc>()->x, boss(0).x);
  EXPECT_EQ(world.first<StageBossc>()->y, boss(0).y);
  // Stage 60 opens chapter 7, so its row is built at once, although the cover stays until stage 61
  // is cleared.
  EXPECT_EQ(chapter_members(7), 17);
  EXPECT_EQ(button_at(spot(1, 1))->frame_index(), 0);
  EXPECT_EQ(cover_faces(), (std::vector<int>{6, 7, 8, 9})) << "chapter 7 is still covered";
  EXPECT_EQ(chapter_members(8), 0);
}

TEST_F(SelectPage, APageBeforeItsFirstRowOpensHoldsOnlyCovers) {
  // One stage short of 50, whose clearing opens page 2's first row.
  clear_through(49);
  open_page(2);
  EXPECT_EQ(cover_faces(), (std::vector<int>{5, 6, 7, 8, 9}));
  EXPECT_EQ(world.count<StageButton>(), 0);
  tap(360, 260);  // chapter 6's cover: its chapter is not open
  EXPECT_EQ(world.count<Illust>(), 5);
}

TEST_F(SelectPage, EverythingClearedShowsNoCoverNoLockAndEveryMark) {
  clear_through(350);
  for (int page = 1; page <= 7; ++page) {
    open_page(page);
    EXPECT_EQ(world.count<Illust>(), 0) << page;
    EXPECT_EQ(world.count<StageBossc>(), 5) << page;
    int shown_locks = 0, cleared_faces = 0;
    world.each<StageButton>([&](StageButton& b) {
      // Lock faces are counted only when visible, since hidden ones remain on the page. Bosses are
      // left out of the cleared faces because their face is the chapter number, and a chapter from
      // 10 to 18 would pass for a cleared stage.
      if (b.depth == kSpotOverlayDepth) shown_locks += b.visible;
      else if (!b.is<StageBoss>()) cleared_faces += b.frame_index() >= 10 && b.frame_index() <= 18;
    });
    EXPECT_EQ(shown_locks, 0) << page;
    // Five rows of nine stages, bosses not counted.
    EXPECT_EQ(cleared_faces, 45) << page;
  }
}

TEST_F(SelectPage, PageEightPlacesTheFinalStageEntryWhateverTheProgress) {
  clear_through(0);
  open_page(8);
  ASSERT_EQ(world.count<IllustDevil>(), 1);
  const IllustDevil* d = world.first<IllustDevil>();
  EXPECT_EQ(d->x, 40);
  EXPECT_EQ(d->y, 150);
  EXPECT_EQ(d->xscale, 2);
  EXPECT_EQ(d->frame_index(), 0);
  EXPECT_EQ(world.count<StageButton>() + world.count<Illust>(), 0);
}

// Texts drawn in a frame, with where and how.
class TextLog final : public NullDraw {
 public:
  // Owns its text, because the string_view passed to text() need not outlive the call.
  struct Drawn {
    std::string text;
    double x, y;
    TextStyle style;
  };
  struct Box {
    Rect r;
    Color c;
  };
  std::vector<Drawn> drawn;
  std::vector<Box> boxes;
  void text(double x, double y, std::string_view s, const TextStyle& st) override {
    drawn.push_back({std::string(s), x, y, st});
  }
  void fill_rect(const Rect& r, Color c, double) override { boxes.push_back({r, c}); }
  bool has(const std::string& s) const {
    return std::any_of(drawn.begin(), drawn.end(), [&](const Drawn& d) { return d.text == s; });
  }
  // The first match in drawing order, or nullptr. The pointer leads into drawn, so recording
  // another text may make it invalid.
  const Drawn* at(const std::string& s) const {
    for (const Drawn& d : drawn)
      if (d.text == s) return &d;
    return nullptr;
  }
};

TEST_F(SelectPage, PageEightShowsTheFinalStageLevelAsAWholeNumber) {
  for (double devil : {0.0, 12.0}) {
    gs().devil = devil;
    open_page(8);
    TextLog log;
    // The step made by open_page does not draw into the log; this one does, so the log holds
    // exactly one frame.
    world.step(&log);
    // The level is stored as a double, and to_string on it would give "12.000000"; the cast gives
    // "12".
    std::string n = std::to_string(static_cast<int>(devil));
    EXPECT_TRUE(log.has("Devil King Vorgath Lv." + n)) << devil;
    EXPECT_TRUE(log.has(n)) << devil;
    // The match is on the whole string, so the trailing space is part of what is checked.
    EXPECT_TRUE(log.has("Upgrade your champions and items to exceed your maximum level! "));
    for (const char* label : {"Kobbin", "Quessa", "Pelloc", "Tower", "Critical", "ATK", "SPL", "HP"})
      EXPECT_TRUE(log.has(label)) << label;
  }
}

TEST_F(SelectPage, PageEightPlacesEachTextWithItsColourAndFont) {
  gs().devil = 4;
  open_page(8);
  TextLog log;
  world.step(&log);
  const Color gold{174, 147, 83, 255}, pale{250, 240, 100, 255}, grey{160, 155, 140, 255};
  const std::string boss(kFinalBossName);
  struct Line {
    std::string text;
    double x, y;
    Color colour;
    FontRole font;
  } lines[] = {
      {"Stop " + boss + " before Vellmarch falls!", 360, 430, pale, FontRole::Small},
      {boss + " Lv.4", 360, 460, pale, FontRole::Small},
      {"Upgrade your champions and items to exceed your maximum level! ", 360, 775, grey, FontRole::Small},
      {"Kobbin", 144, 915, grey, FontRole::Small},    {"Quessa", 288, 915, grey, FontRole::Small},
      {"Pelloc", 432, 915, grey, FontRole::Small},    {"Tower", 576, 915, grey, FontRole::Small},
      {"Critical", 144, 1055, grey, FontRole::Small}, {"ATK", 288, 1055, grey, FontRole::Small},
      {"SPL", 432, 1055, grey, FontRole::Small},      {"HP", 576, 1055, grey, FontRole::Small},
      {boss, 360, 550, gold, FontRole::Headline},
      {"4", 360, 620, gold, FontRole::Large},
  };
  for (const Line& l : lines) {
    const TextLog::Drawn* d = log.at(l.text);
    // Stops the test before the lines below follow a null pointer.
    ASSERT_NE(d, nullptr) << l.text;
    EXPECT_EQ(d->x, l.x) << l.text;
    EXPECT_EQ(d->y, l.y) << l.text;
    EXPECT_EQ(d->style.color, l.colour) << l.text;
    EXPECT_EQ(d->style.font, l.font) << l.text;
    EXPECT_EQ(d->style.halign, HAlign::Center) << l.text;
  }
  bool frame = false;
  // One matching box among all those drawn is enough. Its corner lies 3 to the left of and 3 above
  // the picture's place at 40, 150.
  for (const TextLog::Box& b : log.boxes)
    frame |= b.r.x1 == 37 && b.r.y1 == 147 && b.r.x2 == 683 && b.r.y2 == 498 && b.c == gold;
  EXPECT_TRUE(frame) << "the frame around the final stage's picture";
}

TEST_F(SelectPage, TheBackKeyOpensTheQuitDialogOnEveryPage) {
  clear_through(350);
  for (int page = 1; page <= 8; ++page) {
    open_page(page);
    // On page 8 this is 0, so there the comparison after the dialog closes only shows that no
    // stage button has appeared.
    int buttons = world.count<StageButton>();
    back();
    step();
    ASSERT_TRUE(world.exists<Gameend>()) << page;
    EXPECT_EQ(world.count<StageButton>(), 0) << page;
    tap(kQuitNoX, kQuitButtonY);
    EXPECT_FALSE(world.exists<Gameend>()) << page;
    EXPECT_EQ(world.count<StageButton>(), buttons) << page;
    EXPECT_EQ(world.screen(), stage_select_screen_name(page));
  }
}

TEST_F(SelectPage, EveryPageHoldsTheRankBarAndOpeningOneStopsTheBattleMusic) {
  clear_through(50);
  for (int page = 1; page <= 8; ++page) {
    // A story page or the stage result leaves a battle for a select page with its music on.
    audio().play(snd::kBattleMusic, true);
    open_page(page);
    EXPECT_FALSE(audio().is_playing(snd::kBattleMusic)) << page;
    ASSERT_EQ(world.count<Rank>(), 1) << page;
    EXPECT_EQ(world.first<Rank>()->frame_index(), 2) << page;
    // The bar's texts stand at x 160 to about 340 in the top bar; the arrows keep clear of
    // them and of the emblem.
    const Rect texts{150, 40, 340, 140};
    const Rect emblem = world.first<Rank>()->outline();
    // Visits every guarded button and passes over all but the arrows, so page 8, which has no
    // Next, needs no case of its own.
    world.each<GuardedButton>([&](GuardedButton& b) {
      if (!b.is<Pre>() && !b.is<Next>()) return;
      Rect r = b.outline();
      EXPECT_FALSE(r.overlaps(texts)) << page;
      EXPECT_FALSE(r.overlaps(emblem)) << page;
      EXPECT_LE(r.y2, 150) << "above the first row: " << page;
    });
  }
}

TEST_F(SelectPage, EveryPageHoldsTheShopButtonInTheTopBar) {
  clear_through(0);
  const Rect texts{150, 40, 340, 140};  // the rank bar's
  for (int page = 1; page <= 8; ++page) {
    open_page(page);
    ASSERT_EQ(world.count<PointMenu>(), 1) << page;
    Rect shop = world.first<PointMenu>()->outline();
    EXPECT_FALSE(shop.overlaps(texts)) << page;
    EXPECT_FALSE(shop.overlaps(world.first<Rank>()->outline())) << page;
    EXPECT_FALSE(shop.overlaps(world.first<Pre>()->outline())) << page;
    // The last page has no Next, and first would give nothing to take an outline from.
    if (page < 8) {
      EXPECT_FALSE(shop.overlaps(world.first<Next>()->outline())) << page;
    }
    EXPECT_LE(shop.y2, 150) << "above the first row: " << page;
  }
}

TEST_F(SelectPage, TheShopOpensOverAPageAndHoldsTheBackKeyUntilItCloses) {
  clear_through(60);
  open_page(2);
  int buttons = world.count<StageButton>();
  const PointMenu* shop = world.first<PointMenu>();
  ASSERT_NE(shop, nullptr);
  tap(shop->x, shop->y);
  ASSERT_TRUE(world.exists<Shop1>());
  EXPECT_EQ(world.count<StageButton>(), 0) << "the shop covers the page's buttons";
  EXPECT_EQ(world.count<Illust>(), 0);
  back();
  step();
  EXPECT_FALSE(world.exists<Gameend>()) << "the back key waits while the shop is open";
  const ExitShop* close = world.first<ExitShop>();
  ASSERT_NE(close, nullptr);
  tap(close->x, close->y);
  EXPECT_FALSE(world.exists<Shop1>());
  // The same number as before the shop opened: the buttons were held, not lost.
  EXPECT_EQ(world.count<StageButton>(), buttons);
  back();
  step();
  EXPECT_TRUE(world.exists<Gameend>()) << "with the shop closed the back key opens the quit dialog";
}

TEST_F(SelectPage, PageEightCarriesTheEightLevelCapButtonsUnderTheirLabels) {
  clear_through(0);
  open_page(8);
  ASSERT_EQ(world.count<Fire>(), 8);
  std::vector<std::array<double, 3>> got;
  world.each<Fire>([&](Fire& f) { got.push_back({f.x, f.y, static_cast<double>(f.face)}); });
  std::vector<std::array<double, 3>> want;
  // Two rows of four, with faces running on from 13. For i = 5 the column is 1, so x is 288, y is
  // 1000 and the face is 18.
  for (int i = 0; i < 8; ++i) want.push_back({144 + 144.0 * (i % 4), i < 4 ? 860.0 : 1000.0, 13.0 + i});
  // Compares the order of the buttons as well as their places and faces.
  EXPECT_EQ(got, want);
}

TEST_F(SelectPage, TheBackKeyWaitsWhileTheLevelCapDialogIsOpen) {
  clear_through(0);
  open_page(8);
  tap(144, 860);  // the hero's cap
  ASSERT_TRUE(world.exists<QuesFire>());
  back();
  step();
  // The level cap dialog holds the back key just as the shop does; the same key works again below
  // once No has closed it.
  EXPECT_FALSE(world.exists<Gameend>());
  const FireNo* no = world.first<FireNo>();
  ASSERT_NE(no, nullptr);
  tap(no->x, no->y);
  ASSERT_FALSE(world.exists<QuesFire>());
  back();
  step();
  EXPECT_TRUE(world.exists<Gameend>());
}

// ---- covers ----

TEST_F(SelectPage, PressingACoverHidesEveryButtonOfThePageUntilTheTouchEnds) {
  // A new game starts with five covers, so a lift leaves 4. With stage 10 cleared, chapter 1 has
  // already lost its cover, so page 1 starts with four and lifting chapter 2's leaves 3.
  struct Case {
    const char* name;
    int cleared;
    Point press, release;
    int covers_after;
    bool sounds;
  } cases[] = {
      {"chapter 1's cover lifts", 0, {360, 260}, {360, 260}, 4, true},
      {"chapter 2's cover stays: chapter 2 not open", 0, {360, 480}, {360, 480}, 5, false},
      {"released elsewhere: the cover stays", 0, {360, 260}, {360, 40}, 5, false},
      {"chapter 2 open once stage 10 is cleared", 10, {360, 480}, {360, 480}, 3, true},
  };
  for (const Case& c : cases) {
    clear_through(c.cleared);
    open_page(1);
    int buttons = world.count<StageButton>();
    int covers = world.count<Illust>();
    // Without buttons at the start, the check that they vanish would pass for nothing.
    ASSERT_GT(buttons, 0) << c.name;
    // Drops the sounds of the opening and of earlier cases, so the counts below belong to this
    // touch.
    audio().clear_events();
    press(c.press.x, c.press.y);
    // Gives the press a frame of its own, so the page can be checked while the finger is still
    // down.
    step();
    EXPECT_EQ(world.count<StageButton>(), 0) << c.name << ": every button vanishes, not only the row's";
    EXPECT_EQ(world.count<StageBossc>(), 0) << c.name;
    EXPECT_EQ(world.count<Illust>(), covers) << c.name;
    release(c.release.x, c.release.y);
    step();
    EXPECT_EQ(world.count<StageButton>(), buttons) << c.name;
    EXPECT_EQ(world.count<Illust>(), c.covers_after) << c.name;
    // Picks the voice to listen for: the case with ten stages cleared lifts chapter 2's cover, and
    // the other one that sounds lifts chapter 1's.
    int chapter = c.cleared >= 10 ? 2 : 1;
    EXPECT_EQ(audio().plays(snd::kStart), c.sounds ? 1 : 0) << c.name;
    EXPECT_EQ(audio().plays(snd::chapter_voice(chapter)), c.sounds ? 1 : 0) << c.name;
  }
}

TEST_F(SelectPage, ATouchThatBeginsOnACoverNeverEntersTheStageUnderIt) {
  clear_through(60);  // stage 61 is open, under chapter 7's cover
  open_page(2);
  // Stage 61 is the first spot of page 2's second row: 50 + 10 + 1. The first tap is used up by
  // the cover, and only the second reaches the button.
  tap_at(spot(1, 1));
  EXPECT_EQ(world.screen(), "StageSelect2Screen");
  EXPECT_EQ(gs().stage_name, 0);
  EXPECT_EQ(world.count<Illust>(), 3) << "the cover lifted";
  tap_at(spot(1, 1));
  EXPECT_EQ(world.screen(), "Stage7Screen");
  EXPECT_EQ(gs().stage_name, 61);
}

TEST_F(SelectPage, ALiftedCoverIsBackAtTheNextOpening) {
  clear_through(0);
  open_page(1);
  tap(360, 260);
  EXPECT_EQ(world.count<Illust>(), 4);
  // Leaving the page and coming back builds its covers from progress again; a lift is not
  // remembered.
  open_page(2);
  open_page(1);
  EXPECT_EQ(world.count<Illust>(), 5);
  clear_through(1);
  open_page(1);
  EXPECT_EQ(world.count<Illust>(), 4) << "once the first stage is cleared the chapter has no cover";
}

}  // namespace
}  // namespace vm
