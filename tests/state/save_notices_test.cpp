// Tests of what the player is told about the save files: a damaged or unreadable file found
// by the boot, the backup offered and restored, saving that fails and works again, and the
// save made when the game is closed from outside.
#include "state/save_notices.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/file_read.h"
#include "platform/log.h"
#include "state/boot.h"
#include "tests/frontend/front_fixture.h"
#include "tests/state/state_test_support.h"

namespace vm {
namespace {

namespace fs = std::filesystem;

// Puts a good midgame save with 1853 gold on disk before anything boots, so that a test can spoil
// it, run the boot and look at the outcome. The spoiling is either junk bytes in a file or a fault
// hook that makes a read or write fail. Outcomes are checked on the notice board, in the running
// state and in the save files. The hooks and the log sink outlast a test unless reset, so the
// destructor puts them back.
class SaveNoticesTest : public test::FrontFixture {
 protected:
  SaveNoticesTest() {
    m_old_sink = log::set_sink([](log::Level, const std::string&) {});
    GameState saved = test::midgame_state();
    saved.gold = 1853;
    test::save_all(saved, files());
  }
  ~SaveNoticesTest() override {
    // Some tests install hooks that capture their locals by reference; one left behind would use
    // dead objects when the next test reads or writes.
    set_read_fault_hook(nullptr);
    set_write_fault_hook(nullptr);
    log::set_sink(std::move(m_old_sink));
  }
  NoticeBoard& board() { return services.notices(); }
  void answer(std::size_t button) {
    // Aims at the middle of the button, so press and release hit the same one wherever the layout
    // puts it.
    const Rect r = board().button_rect(button);
    board().press((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2);
    board().release((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2, world);
    step();
  }
  void garble(const fs::path& p) {
    // The fixed seed gives the same 500 bytes in every run, so a failure can be repeated.
    std::mt19937 rng(3);
    std::string junk(500, '\0');
    for (char& c : junk) c = static_cast<char>(rng());
    test::spit(p, junk);
  }
  // A whole backup of a state with `gold` gold.
  void write_backup(double gold) {
    GameState b = test::midgame_state();
    b.gold = gold;
    b.backup = 1;
    for (SaveFile f : {SaveFile::Main, SaveFile::Gold, SaveFile::Stage, SaveFile::Mate})
      ASSERT_TRUE(save_file(b, files(), f, true));
  }

  log::Sink m_old_sink;
};

TEST_F(SaveNoticesTest, ADamagedFileIsToldWithTheNameOfItsCopy) {
  garble(files().path(SaveFile::Mate));
  boot();
  ASSERT_TRUE(board().notice());
  EXPECT_NE(board().notice()->find("kobbin_mate.ini was damaged"), std::string::npos) << *board().notice();
  EXPECT_NE(board().notice()->find("kobbin_mate.ini.damaged-1"), std::string::npos) << *board().notice();
  EXPECT_FALSE(board().question_open()) << "nothing is at risk: the game goes on";
  EXPECT_EQ(gs().gold, 1853);
}

TEST_F(SaveNoticesTest, AFileThatCannotBeReadIsToldAndKept) {
  const fs::path gold = files().path(SaveFile::Gold);
  // The hook returns an error number to fail a read and 0 to let it through, so only the gold file
  // is unreadable.
  set_read_fault_hook([&](const fs::path& p) { return p == gold ? EIO : 0; });
  boot();
  set_read_fault_hook(nullptr);
  ASSERT_TRUE(board().question());
  EXPECT_NE(board().question()->find("kobbin1.ini could not be read"), std::string::npos) << *board().question();
  EXPECT_EQ(board().question_buttons(), std::vector<std::string>{"OK"});
  // The hook is gone by now, so unchanged bytes at the end mean save_gold held back because of
  // what happened at boot.
  const std::string before = test::slurp(gold);
  answer(0);
  EXPECT_FALSE(board().question_open());
  save_gold(world);
  EXPECT_EQ(test::slurp(gold), before);
}

class OfferedBackup : public SaveNoticesTest, public ::testing::WithParamInterface<bool> {};

TEST_P(OfferedBackup, RestoresOnlyWhenChosen) {
  const bool restore = GetParam();
  write_backup(777);
  garble(files().path(SaveFile::Gold));
  boot();
  ASSERT_TRUE(board().question_open());
  EXPECT_NE(board().question()->find("Restore it?"), std::string::npos);
  EXPECT_EQ(board().question_buttons(), (std::vector<std::string>{"Restore backup", "Keep playing"}));
  // Neither the 1853 of the main file nor the 777 of the backup: nothing is restored before the
  // player answers.
  EXPECT_EQ(gs().gold, 1500) << "the damaged file gave nothing";
  answer(restore ? 0 : 1);
  EXPECT_FALSE(board().question_open());
  EXPECT_EQ(gs().gold, restore ? 777 : 1500);
  // A fresh state read from the main files shows whether the choice reached the disk, not just the
  // running game.
  GameState disk;
  load0(disk, files());
  EXPECT_EQ(disk.gold, restore ? 777 : 1500) << "the main files hold the restored progress, or nothing new";
  EXPECT_TRUE(fs::exists(files().path(SaveFile::Gold).string() + ".damaged-1")) << "the damaged file stays aside";
}

INSTANTIATE_TEST_SUITE_P(SaveNotices, OfferedBackup, ::testing::Bool());

TEST_F(SaveNoticesTest, TheBackKeyKeepsPlayingAndTheQuestionTakesTheTouch) {
  write_backup(777);
  garble(files().path(SaveFile::Gold));
  boot();
  ASSERT_TRUE(board().question_open());
  std::vector<InputEvent> input = {{InputEvent::Type::Press, 100, 100}, {InputEvent::Type::Release, 100, 100},
                                   {InputEvent::Type::BackPress}, {InputEvent::Type::Back}};
  deliver_frame_input(world, services, input);
  step();
  EXPECT_FALSE(board().question_open());
  EXPECT_EQ(gs().gold, 1500);
}

TEST_F(SaveNoticesTest, SavingThatFailsAndWorksAgainIsTold) {
  boot();
  // This hook returns false to fail a step, so the temporary file is opened but its writing fails.
  set_write_fault_hook([](WriteStep step, const fs::path&) { return step != WriteStep::WriteTemp; });
  EXPECT_FALSE(save_gold(world));
  EXPECT_FALSE(save0(world));
  ASSERT_TRUE(board().notice());
  EXPECT_NE(board().notice()->find("Saving failed: kobbin1.ini could not be written"), std::string::npos)
      << *board().notice();
  set_write_fault_hook(nullptr);
  EXPECT_TRUE(save_gold(world));
  EXPECT_TRUE(save0(world));
  // Once the first notice runs out the next one shows. Had the second failed save queued its own
  // notice, that would stand here instead of the recovery text.
  for (int i = 0; i < NoticeBoard::kNoticeFrames; ++i) board().tick();
  ASSERT_TRUE(board().notice()) << "one notice for the failures, one for the recovery";
  EXPECT_EQ(*board().notice(), save_working_text());
  for (int i = 0; i < NoticeBoard::kNoticeFrames; ++i) board().tick();
  EXPECT_FALSE(board().notice());
}

TEST_F(SaveNoticesTest, AQuitSavesTheProgressFilesOnlyOnceTheyHaveBeenLoaded) {
  const auto before = test::snapshot(dir.path());
  start();  // the legal notice: the boot has not run
  gs().gold = 5;
  save_on_quit(world);
  EXPECT_TRUE(test::snapshot(dir.path()) == before) << "nothing was loaded, so nothing is written";

  boot();
  gs().gold = 2000;
  gs().clear = 1;  // inside a won run's countdown
  std::vector<std::string> order;
  // Noting each OpenTemp lists the files in the order they are opened for writing, so one skipped,
  // repeated or moved breaks the comparison below.
  set_write_fault_hook([&](WriteStep step, const fs::path& p) {
    if (step == WriteStep::OpenTemp) order.push_back(p.filename().string());
    return true;
  });
  save_on_quit(world);
  EXPECT_EQ(order, (std::vector<std::string>{"kobbin2.ini", "kobbin.ini", "kobbin1.ini", "kobbin_mate.ini"}));
  GameState disk;
  load0(disk, files());
  EXPECT_EQ(disk.gold, 2000);
}

}  // namespace
}  // namespace vm
