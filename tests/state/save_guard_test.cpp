// Tests of what keeps progress from being written over: a damaged line costs only itself, a
// file that cannot be read is never written over in the run, a damaged file is kept aside
// before its first write, every write carries only the file's own keys, and a quit before the
// boot writes nothing.
#include "state/save_guard.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <random>

#include "platform/file_read.h"
#include "platform/log.h"
#include "state/boot.h"
#include "state_test_support.h"

namespace vm {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;
using Trouble = SaveFileRead::Trouble;

class SaveGuardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_old_sink = log::set_sink([](log::Level, const std::string&) {});
    test::save_all(m_saved, m_files);
  }
  void TearDown() override {
    set_read_fault_hook(nullptr);
    set_write_fault_hook(nullptr);
    log::set_sink(std::move(m_old_sink));
  }

  const SaveFileRead* found(const LoadReport& r, SaveFile file) const {
    for (const SaveFileRead& f : r.files)
      if (f.file == file && !f.backup) return &f;
    return nullptr;
  }
  // Boots the folder as a new start of the game would, with a guard of its own.
  GameState boot(LoadReport& report, const SaveFiles& files) {
    GameState gs;
    boot_load(gs, files, &report);
    return gs;
  }

  TempFolder m_dir;
  SaveFiles m_files{m_dir.path()};
  GameState m_saved = [] {
    GameState gs = test::midgame_state();
    gs.tot_mon = 12;
    gs.tot_gold = 353;
    gs.gold = 1853;
    return gs;
  }();
  log::Sink m_old_sink;
};

TEST_F(SaveGuardTest, ANulByteCostsItsLineAndTheFirstSaveKeepsEveryOtherValue) {
  const fs::path gold = m_files.path(SaveFile::Gold);
  std::string text = test::slurp(gold);
  const std::size_t after = text.find('\n', text.find("global.kb_exp = ")) + 1;
  text.insert(after, 1, '\0');  // the next line, kb_expmax's, now begins with a NUL byte
  test::spit(gold, text);

  LoadReport report;
  GameState gs = boot(report, m_files);
  EXPECT_EQ(gs.tot_mon, 12);
  EXPECT_EQ(gs.tot_gold, 353);
  EXPECT_EQ(gs.gold, 1853);
  const auto diff = test::saved_differences(m_saved, gs);
  EXPECT_TRUE(diff.empty()) << "kb_expmax follows the level when its line is lost: " << ::testing::PrintToString(diff);
  const SaveFileRead* f = found(report, SaveFile::Gold);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->trouble, Trouble::Damaged);
  ASSERT_TRUE(f->set_aside);
  EXPECT_EQ(test::slurp(*f->set_aside), text) << "the damaged file is kept byte for byte";

  ASSERT_TRUE(save_gold(gs, m_files));
  GameState again;
  LoadReport clean;
  again = boot(clean, SaveFiles(m_dir.path()));
  EXPECT_EQ(again.tot_mon, 12);
  EXPECT_EQ(again.tot_gold, 353);
  EXPECT_FALSE(clean.any_trouble());
}

// A read that fails at start-up (through the store's hook, then through files the kernel
// really refuses) leaves the file as it was for the whole run, whatever is saved.
TEST_F(SaveGuardTest, AFileThatCannotBeReadIsNeverWrittenOverInTheRun) {
  const fs::path gold = m_files.path(SaveFile::Gold);
  const std::string before = test::slurp(gold);
  set_read_fault_hook([&](const fs::path& p) { return p == gold ? EIO : 0; });
  LoadReport report;
  GameState gs = boot(report, m_files);
  set_read_fault_hook(nullptr);  // the disk recovers; the run still keeps off the file
  EXPECT_EQ(gs.gold, 1500) << "nothing of the file was read";
  const SaveFileRead* f = found(report, SaveFile::Gold);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->trouble, Trouble::Unreadable);
  EXPECT_TRUE(f->held);
  EXPECT_FALSE(save_gold(gs, m_files));
  EXPECT_TRUE(save0(gs, m_files)) << "the other files save as ever";
  EXPECT_EQ(test::slurp(gold), before);

  LoadReport next;
  EXPECT_EQ(boot(next, SaveFiles(m_dir.path())).gold, 1853) << "the next start finds the progress";
}

TEST_F(SaveGuardTest, RealUnreadableFilesAreHeld) {
  const fs::path gold = m_files.path(SaveFile::Gold);
  std::vector<std::string> kinds = {"EIO"};
  if (::geteuid() != 0) kinds.push_back("no permission");
  for (const std::string& kind : kinds) {
    fs::remove(gold);
    if (kind == "EIO") {
      fs::create_symlink("/proc/self/mem", gold);  // every read answers EIO
    } else {
      test::save_all(m_saved, m_files);
      fs::permissions(gold, fs::perms::none);
    }
    SaveFiles files(m_dir.path());
    LoadReport report;
    GameState gs = boot(report, files);
    const SaveFileRead* f = found(report, SaveFile::Gold);
    ASSERT_NE(f, nullptr) << kind;
    EXPECT_EQ(f->trouble, Trouble::Unreadable) << kind;
    EXPECT_FALSE(save_gold(gs, files)) << kind;
    if (kind == "EIO") {
      EXPECT_TRUE(fs::is_symlink(gold)) << "not replaced";
    } else {
      EXPECT_EQ(fs::status(gold).permissions() & fs::perms::all, fs::perms::none) << "not replaced";
    }
    if (kind != "EIO") fs::permissions(gold, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
  }
}

TEST_F(SaveGuardTest, AFileOfRandomBytesIsSetAsideBeforeItsFirstWrite) {
  const fs::path main = m_files.path(SaveFile::Main);
  std::mt19937 rng(7);
  std::string junk(3000, '\0');
  for (char& c : junk) c = static_cast<char>(rng());
  test::spit(main, junk);
  LoadReport report;
  GameState gs = boot(report, m_files);
  const SaveFileRead* f = found(report, SaveFile::Main);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->trouble, Trouble::Damaged);
  EXPECT_EQ(f->keys_found, 0);
  ASSERT_TRUE(f->set_aside);
  EXPECT_EQ(f->set_aside->filename(), "kobbin.ini.damaged-1");
  ASSERT_TRUE(save0(gs, m_files));
  EXPECT_EQ(test::slurp(*f->set_aside), junk);
  EXPECT_EQ(static_cast<int>(test::file_keys(main).size()), key_count(SaveFile::Main));

  // A second damaged start keeps the first copy and makes a second.
  test::spit(main, junk + "x");
  LoadReport second;
  boot(second, SaveFiles(m_dir.path()));
  ASSERT_TRUE(found(second, SaveFile::Main)->set_aside);
  EXPECT_EQ(found(second, SaveFile::Main)->set_aside->filename(), "kobbin.ini.damaged-2");
  EXPECT_EQ(test::slurp(m_dir.path() / "kobbin.ini.damaged-1"), junk);
}

TEST_F(SaveGuardTest, WhenNoCopyCanBeKeptTheDamagedFileIsHeld) {
  const fs::path main = m_files.path(SaveFile::Main);
  test::spit(main, "\x01\x02\x03 junk\n");
  // Every name a copy could take is in use by earlier copies of other content.
  for (int n = 1; n < 1000; ++n) test::spit(m_dir.path() / ("kobbin.ini.damaged-" + std::to_string(n)), "old");
  LoadReport report;
  const GameState gs = boot(report, m_files);
  const SaveFileRead* f = found(report, SaveFile::Main);
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(f->set_aside);
  EXPECT_TRUE(f->held);
  EXPECT_FALSE(save0(gs, m_files));
  EXPECT_EQ(test::slurp(main), "\x01\x02\x03 junk\n");
}

// Keys that belong to no field are read past and left out of the next write, so a file
// bloated with them returns to its own size; one far too large counts as damaged.
TEST_F(SaveGuardTest, UnknownKeysAreDroppedAtTheNextWrite) {
  const fs::path gold = m_files.path(SaveFile::Gold);
  const std::string own = test::slurp(gold);
  for (int keys : {100, 1'000'000}) {
    std::string text = own;
    text.reserve(own.size() + static_cast<std::size_t>(keys) * 26);
    for (int i = 0; i < keys; ++i) text += "global.unknown" + std::to_string(i) + " = 1\n";
    test::spit(gold, text);
    SaveFiles files(m_dir.path());
    LoadReport report;
    GameState gs = boot(report, files);
    EXPECT_EQ(gs.gold, 1853) << keys;
    EXPECT_EQ(gs.tot_gold, 353) << keys;
    const SaveFileRead* f = found(report, SaveFile::Gold);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->keys_found, key_count(SaveFile::Gold)) << keys;
    EXPECT_EQ(f->trouble, keys > 1000 ? Trouble::Damaged : Trouble::None) << keys;
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(save_gold(gs, files));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(250)) << keys;
    EXPECT_EQ(test::slurp(gold), own) << keys;
  }
}

TEST_F(SaveGuardTest, TheGuardToldOfFailuresOnceAndOfTheRecovery) {
  std::vector<std::pair<SaveGuard::Health, std::string>> told;
  m_files.guard().set_listener([&](SaveGuard::Health h, const std::string& file, const std::string&) {
    told.emplace_back(h, file);
  });
  set_write_fault_hook([](WriteStep step, const fs::path&) { return step != WriteStep::WriteTemp; });
  EXPECT_FALSE(save_gold(m_saved, m_files));
  EXPECT_FALSE(save0(m_saved, m_files));
  EXPECT_FALSE(save_gold(m_saved, m_files));
  set_write_fault_hook(nullptr);
  EXPECT_TRUE(save_gold(m_saved, m_files));
  EXPECT_EQ(told.size(), 1u) << "kobbin.ini has not been written again yet";
  EXPECT_TRUE(save0(m_saved, m_files));
  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told[0], std::make_pair(SaveGuard::Health::Failing, std::string("kobbin1.ini")));
  EXPECT_EQ(told[1].first, SaveGuard::Health::Working);
}

}  // namespace
}  // namespace vm
