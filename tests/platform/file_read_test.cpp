// Tests of the bounded read of outside files: what is not a regular file is never read (it
// could block or never end), a read never goes past its limit, and a read that fails or comes
// up short says so.
#include "platform/file_read.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "tests/support/temp_dir.h"

namespace vm {
namespace {

namespace fs = std::filesystem;
using Outcome = FileRead::Outcome;

void write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

class FileReadTest : public ::testing::Test {
 protected:
  void TearDown() override { set_read_fault_hook(nullptr); }
  TempDir dir;
};

TEST_F(FileReadTest, EachKindOfPathGivesItsOutcome) {
  write(dir / "plain.ini", "[a]\nk = 1\n");
  write(dir / "exact.ini", std::string(64, 'x'));
  write(dir / "big.ini", std::string(65, 'x'));
  fs::create_directory(dir / "folder");
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", dir / "zero");
  fs::create_symlink(dir / "plain.ini", dir / "link.ini");
  // The kernel answers every read of this regular file with EIO, for root too.
  fs::create_symlink("/proc/self/mem", dir / "eio.ini");

  struct Case {
    const char* name;
    Outcome outcome;
    std::size_t text_size;
  } cases[] = {
      {"plain.ini", Outcome::Read, 10},  {"link.ini", Outcome::Read, 10},
      {"exact.ini", Outcome::Read, 64},  {"big.ini", Outcome::TooLarge, 64},
      {"missing.ini", Outcome::Missing, 0}, {"folder", Outcome::NotRegular, 0},
      {"fifo", Outcome::NotRegular, 0},  {"zero", Outcome::NotRegular, 0},
      {"eio.ini", Outcome::Failed, 0},
  };
  for (const Case& c : cases) {
    const auto start = std::chrono::steady_clock::now();
    const FileRead r = read_regular_file(dir / c.name, 64);
    EXPECT_EQ(r.outcome, c.outcome) << c.name;
    if (c.outcome == Outcome::Read || c.outcome == Outcome::TooLarge) {
      EXPECT_EQ(r.text.size(), c.text_size) << c.name;
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << c.name << " blocked";
  }
  EXPECT_EQ(read_regular_file(dir / "eio.ini", 64).error, EIO);
}

TEST_F(FileReadTest, AnUnreadableFileFailsWithItsError) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads any file; the EIO case stands in";
  write(dir / "locked.ini", "[a]\nk = 1\n");
  fs::permissions(dir / "locked.ini", fs::perms::none);
  const FileRead r = read_regular_file(dir / "locked.ini", 1024);
  EXPECT_EQ(r.outcome, Outcome::Failed);
  EXPECT_EQ(r.error, EACCES);
}

TEST_F(FileReadTest, TheHookMakesAReadFailOrComeUpShort) {
  write(dir / "a.ini", "[a]\nk = 1\n");
  set_read_fault_hook([](const fs::path&) { return EIO; });
  FileRead r = read_regular_file(dir / "a.ini", 1024);
  EXPECT_EQ(r.outcome, Outcome::Failed);
  EXPECT_EQ(r.error, EIO);
  set_read_fault_hook([](const fs::path&) { return -1; });
  r = read_regular_file(dir / "a.ini", 1024);
  EXPECT_EQ(r.outcome, Outcome::Failed) << "a read one byte short of the file's size";
  EXPECT_EQ(r.error, 0);
  set_read_fault_hook(nullptr);
  EXPECT_EQ(read_regular_file(dir / "a.ini", 1024).outcome, Outcome::Read);
}

}  // namespace
}  // namespace vm
