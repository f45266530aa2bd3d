// The back key and the quit dialog, on screens made for the test: a home screen, two chapter
// battle screens and the dragon hunt's screen, each holding the back-key entity and a field
// entity standing for the rest of the screen.
#include "frontend/quit_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "frontend/backspace.h"
#include "game/sounds.h"
#include "frontend/quit_lines.h"
#include "frontend/quit_pictures.h"
#include "platform/picture_book.h"
#include "state/monster_table.h"
#include "tests/support/game_fixture.h"

namespace vm {
namespace {

// Has a name and no handlers, so the tests can read the state of the screen from its count alone:
// the counts skip suspended entities, giving 2 while the screen runs and 0 while it is frozen.
class FieldThing final : public Kind<FieldThing> {
 public:
  static constexpr std::string_view kName = "TestFieldThing";
};

// A whole-screen dialog of another kind: it suspends every other entity, the back key's too.
class CoveringDialog final : public Kind<CoveringDialog> {
 public:
  static constexpr std::string_view kName = "TestCoveringDialog";
  // Suspends at creation, so the back-key entity is already out of play when a key arrives in the
  // next step.
  void on_create() override { world().suspend_all_except({this}); }
};

// A panel over the battle that keeps the back key live, as the pause panel and the stage
// result do: it suspends every other entity and resumes the back-key entity.
class BattlePanel final : public Kind<BattlePanel> {
 public:
  static constexpr std::string_view kName = "TestBattlePanel";
  // The order matters: suspending first and resuming second leaves the back-key entity live, while
  // the reverse would freeze it again.
  void on_create() override {
    world().suspend_all_except({this});
    world().resume_kind<Backspace>();
  }
};

// Drives the dialog as a player would, by the back key and taps on its buttons, and reads the
// outcome from live entities, save files, sounds and the device's end request.
class QuitDialog : public GameFixture {
 protected:
  // Registers one layout under four names. Since the screens hold the same entities, a different
  // result between them comes from the screen's name or the game state, not from what stands on
  // it.
  QuitDialog() {
    for (const char* name : {"HomeScreen", "Stage14Screen", "Stage36Screen", "DragonScreen"}) {
      ScreenDef s;
      s.name = name;
      s.layout = [](Placements& p) {
        p.add<Backspace>(0, 0);
        p.add<FieldThing>(100, 100);
        p.add<FieldThing>(200, 200);
      };
      world.add_screen(std::move(s));
    }
  }
  void open(const char* screen) {
    world.open_screen(screen);
    step();
  }
  // Steps once after the key, so a test can look for the dialog straight after the call.
  void back_key() {
    back();
    step();
  }
  void yes() { tap(kQuitYesX, kQuitButtonY); }
  void no() { tap(kQuitNoX, kQuitButtonY); }
  // True only for a live dialog, as suspended entities do not count as existing.
  bool dialog_open() { return world.exists<Gameend>(); }
  // Looks only for the file, not its contents, so it cannot tell a second save from the first. A
  // test of a repeated save has to load the file and compare a value.
  bool written(SaveFile f) { return std::filesystem::exists(save_files(world).path(f)); }
  // False as soon as one of the four files is missing, so a false result does not mean that
  // nothing was written.
  bool four_written() {
    return written(SaveFile::Main) && written(SaveFile::Gold) && written(SaveFile::Stage) &&
           written(SaveFile::Mate);
  }
};

TEST_F(QuitDialog, TheBackKeyOpensItOverAFrozenScreen) {
  open("HomeScreen");
  // Drops sounds from opening the screen, so the count below belongs to the back key alone.
  audio().clear_events();
  back_key();
  // Stops the test here if no dialog opened, because the lines below dereference its buttons.
  ASSERT_TRUE(dialog_open());
  EXPECT_EQ(world.count<GameYes>(), 1);
  EXPECT_EQ(world.count<GameNo>(), 1);
  EXPECT_EQ(world.first<GameYes>()->x, 260);
  EXPECT_EQ(world.first<GameNo>()->x, 460);
  EXPECT_EQ(world.count<FieldThing>(), 0) << "every other entity is suspended";
  EXPECT_FALSE(world.exists<Backspace>());
  EXPECT_EQ(audio().plays(snd::kSelect), 1);
  // The back-key entity is itself suspended by the dialog, so nothing is left to answer this key.
  back_key();
  EXPECT_EQ(world.count<Gameend>(), 1) << "a second back key does nothing";
}

TEST_F(QuitDialog, TheBackKeyDoesNothingWhileAnotherDialogCoversTheScreen) {
  open("HomeScreen");
  world.create<CoveringDialog>(0, 0);
  // The key reaches no live back-key entity, since the covering dialog suspended it along with the
  // field.
  back_key();
  EXPECT_FALSE(dialog_open());
}

TEST_F(QuitDialog, TheBackKeyOpensItOverAPanelThatKeepsTheKeyLive) {
  open("Stage14Screen");
  world.create<BattlePanel>(360, 640);
  back_key();
  ASSERT_TRUE(dialog_open());
  // The panel is suspended, not destroyed: the same panel counts as existing again once No has
  // closed the dialog.
  EXPECT_FALSE(world.exists<BattlePanel>());
  no();
  EXPECT_TRUE(world.exists<BattlePanel>());
  EXPECT_EQ(world.count<FieldThing>(), 2) << "closing resumes what the panel had frozen too";
}

TEST_F(QuitDialog, NoSavesTheFourMainFilesResumesEverythingAndCanOpenAgain) {
  open("DragonScreen");
  // A looping sound that is already paused before the dialog opens, so that its resumption can be
  // traced to No.
  audio().play(snd::kFieldLoop, true);
  audio().pause(snd::kFieldLoop);
  back_key();
  audio().clear_events();
  // Press and release are sent apart to show which half does what: the press plays the sound, and
  // the release saves and closes.
  press(kQuitNoX, kQuitButtonY);
  step();
  EXPECT_EQ(audio().plays(snd::kRefusal), 1);
  EXPECT_FALSE(four_written()) << "a press alone does nothing";
  release(kQuitNoX, kQuitButtonY);
  step();
  EXPECT_FALSE(dialog_open());
  EXPECT_EQ(world.count<GameYes>() + world.count<GameNo>(), 0);
  EXPECT_EQ(world.count<FieldThing>(), 2);
  EXPECT_TRUE(four_written());
  EXPECT_FALSE(written(SaveFile::Etc));
  EXPECT_FALSE(audio().is_paused(snd::kFieldLoop));
  EXPECT_FALSE(services.device().end_requested());
  // Opening a second time shows that the back-key entity was resumed with the rest.
  back_key();
  EXPECT_TRUE(dialog_open());
}

TEST_F(QuitDialog, YesSavesAndEndsTheGameThirtyFramesLater) {
  open("HomeScreen");
  back_key();
  audio().clear_events();
  yes();
  EXPECT_EQ(audio().plays(snd::kCancel), 1);
  // The files are there right after the tap, so the save does not wait for the delayed end.
  EXPECT_TRUE(four_written());
  // Checks both sides of the limit: after 29 frames the game still runs, and one more makes 30 and
  // requests the end.
  step(29);
  EXPECT_FALSE(services.device().end_requested());
  step();
  EXPECT_TRUE(services.device().end_requested());
}

TEST_F(QuitDialog, NoWithinTheThirtyFramesKeepsTheGameGoingAndSavesAgain) {
  open("HomeScreen");
  back_key();
  yes();
  step(10);
  // Changed after Yes has saved, so the file can hold 4321 only if No saves too.
  gs().gold = 4321;
  no();
  // With the 10 frames before it this makes more than 50 since Yes, well past the 30 at which a
  // countdown still running would have ended the game.
  step(40);
  EXPECT_FALSE(services.device().end_requested());
  EXPECT_FALSE(dialog_open());
  // Loads into a fresh state, so the value compared comes from the file and not from memory.
  GameState loaded;
  load0(loaded, save_files(world));
  EXPECT_EQ(loaded.gold, 4321) << "No wrote the currency file again";
}

TEST_F(QuitDialog, ShowsTheCurrentChaptersMonsterInBattleAndARandomOneElsewhere) {
  struct Case {
    const char* screen;
    // Stages come ten to a chapter, so 135 lies in chapter 14 (131 to 140), and 351 is the first
    // stage of chapter 36.
    double stage_name;
    int chapter;  // 0: a random one of 1 to 35
  } cases[] = {
      {"Stage14Screen", 135, 14},
      {"Stage36Screen", 351, 36},
      {"HomeScreen", 135, 0},
      {"DragonScreen", 135, 0},
  };
  for (const Case& c : cases) {
    gs().stage_name = c.stage_name;
    open(c.screen);
    back_key();
    const GameYes* yes_button = world.first<GameYes>();
    ASSERT_NE(yes_button, nullptr) << c.screen;
    int shown = yes_button->shown_chapter();
    if (c.chapter > 0) {
      EXPECT_EQ(shown, c.chapter) << c.screen;
    } else {
      EXPECT_GE(shown, 1) << c.screen;
      EXPECT_LE(shown, 35) << c.screen;
      // Runs further frames with the dialog open, to show that the random chapter is picked once
      // and not again on each frame.
      step(20);
      EXPECT_EQ(world.first<GameYes>()->shown_chapter(), shown) << c.screen << ": it stays while open";
    }
    // Closes the dialog so that the next case opens its own, with a new choice of chapter.
    no();
  }
}

// Texts drawn in a frame.
class TextLog final : public NullDraw {
 public:
  std::vector<std::string> texts;
  // Copies each text into a string, because the view may not outlive the draw call.
  void text(double, double, std::string_view s, const TextStyle&) override { texts.emplace_back(s); }
  bool has(std::string_view s) const { return std::find(texts.begin(), texts.end(), s) != texts.end(); }
};

TEST_F(QuitDialog, DrawsTheChaptersLineAndTheQuestion) {
  gs().stage_name = 135;
  open("Stage14Screen");
  back_key();
  TextLog log;
  // The log is handed to a single step after the dialog has opened, so it holds one frame's texts.
  world.step(&log);
  EXPECT_TRUE(log.has(quit_line(14)));
  EXPECT_TRUE(log.has("Do you want to quit the game?"));
}

TEST_F(QuitDialog, OnIosItAsksToSaveAndYesClosesItThirtyFramesLater) {
  // Set before the dialog opens, so the whole exchange runs under iOS: the question differs, and
  // the countdown after Yes closes the dialog where elsewhere it ends the game.
  services.device().set_os(OsKind::Ios);
  open("HomeScreen");
  audio().play(snd::kFieldLoop, true);
  audio().pause(snd::kFieldLoop);
  back_key();
  TextLog log;
  world.step(&log);
  EXPECT_TRUE(log.has("Do you want to save the game?"));
  EXPECT_FALSE(log.has("Do you want to quit the game?"));
  yes();
  EXPECT_TRUE(four_written());
  step(29);
  EXPECT_TRUE(dialog_open()) << "the dialog stays for 30 frames";
  step();
  EXPECT_FALSE(dialog_open());
  EXPECT_EQ(world.count<GameYes>() + world.count<GameNo>(), 0);
  EXPECT_EQ(world.count<FieldThing>(), 2) << "everything runs again";
  EXPECT_FALSE(services.device().end_requested()) << "the game goes on";
  EXPECT_TRUE(audio().is_paused(snd::kFieldLoop)) << "only No resumes the slowing field's sound";
  back_key();
  EXPECT_TRUE(dialog_open()) << "the back key opens it again";
}

// Sprites drawn in a frame.
class SpriteLog final : public NullDraw {
 public:
  // Keeps just the picture's name and frame; position, scale and colour are dropped, so these
  // checks say nothing about placement.
  struct Drawn {
    std::string picture;
    int frame;
  };
  std::vector<Drawn> drawn;
  void sprite(const PictureDef& pic, int frame, double, double, double, double, double, Color, double) override {
    drawn.push_back({pic.name, frame});
  }
  bool has(std::string_view picture, int frame) const {
    return std::any_of(drawn.begin(), drawn.end(), [&](const Drawn& d) { return d.picture == picture && d.frame == frame; });
  }
};

TEST_F(QuitDialog, DrawsTheChaptersMonsterInItsBubble) {
  struct Case {
    const char* screen;
    double stage_name;
    std::string picture;
    int frame;
  } cases[] = {
      // chapter 14 brings kind 31 in: its battle idle picture
      {"Stage14Screen", 135, monster1(31).idle, 0},
      // the final boss: a picture of its own, none of its battle poses
      {"Stage36Screen", 351, std::string(quit_pic::kMonsters), 36},
  };
  for (const Case& c : cases) {
    gs().stage_name = c.stage_name;
    open(c.screen);
    back_key();
    SpriteLog log;
    world.step(&log);
    EXPECT_TRUE(log.has(quit_pic::kBubble, 0)) << c.screen;
    EXPECT_TRUE(log.has(c.picture, c.frame)) << c.screen << ": " << c.picture;
    no();
  }
}

TEST_F(QuitDialog, RemembersWhatWasFrozenBeforeItAndResumesAllOnClosing) {
  open("Stage14Screen");
  FieldThing* frozen = world.first<FieldThing>();
  // The handle is taken while the entity is live, because the typed lookups skip it once it is
  // suspended.
  Handle h = frozen->handle();
  world.suspend(*frozen);  // as a pause panel freezes the battle
  back_key();
  const Gameend* box = world.first<Gameend>();
  ASSERT_NE(box, nullptr);
  // One entry only: the other field entity and the back-key entity were live when the dialog
  // opened, so they are not listed.
  ASSERT_EQ(box->suspended_before().size(), 1u);
  EXPECT_EQ(box->suspended_before()[0], h);
  no();
  EXPECT_NE(world.get(h), nullptr) << "closing resumes every suspended entity";
}

// Chapters change after each tenth stage: 10 is still chapter 1 and 11 is chapter 2. Stage 0 has
// chapter 0, and from 351 on the result stays at 36, so 400 gives 36 and not 40.
TEST_F(QuitDialog, TheChapterOfAStage) {
  struct Case {
    double stage;
    int chapter;
  } cases[] = {{0, 0}, {1, 1}, {10, 1}, {11, 2}, {135, 14}, {350, 35}, {351, 36}, {400, 36}};
  for (const Case& c : cases) EXPECT_EQ(chapter_of_stage(c.stage), c.chapter) << c.stage;
}

}  // namespace
}  // namespace vm
