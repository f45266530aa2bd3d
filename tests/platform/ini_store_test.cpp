// Tests of the ini store: exact round trips of awkward numbers, defaults for anything that
// is not a finite number, and atomic writes that leave the old file whole on any failure.
#include "platform/ini_store.h"

#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "platform/file_read.h"
#include "platform/log.h"

namespace vm {
namespace {

namespace fs = std::filesystem;

// Reads in binary so that carriage returns and NUL bytes survive the comparison. A file that
// cannot be opened gives an empty string.
std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Writes the bytes directly, past the store and its fault hook, to set up files the store itself
// would not produce.
void spit(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary);
  out << text;
}

std::vector<std::string> folder_names(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  // Directory iteration has no defined order; sorting makes the list comparable.
  std::sort(names.begin(), names.end());
  return names;
}

class IniStoreTest : public ::testing::Test {
 protected:
  // The process id keeps test processes running side by side apart, and the counter separates the
  // tests of one process. Error lines are diverted into m_errors; the sink captures this, so it
  // must be taken out again before the fixture dies.
  void SetUp() override {
    static int counter = 0;
    m_dir = fs::temp_directory_path() /
            ("vm_ini_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    fs::create_directories(m_dir);
    m_old_sink = log::set_sink([this](log::Level level, const std::string& line) {
      if (level == log::Level::Error) m_errors.push_back(line);
    });
  }
  // The hook and the log sink are global and would carry over into the next test. The permissions
  // come back before remove_all, which needs write access to the folder. The read hook is not
  // reset here, so a test that sets it clears it itself.
  void TearDown() override {
    set_write_fault_hook(nullptr);
    log::set_sink(std::move(m_old_sink));
    fs::permissions(m_dir, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(m_dir);
  }

  fs::path m_dir;
  std::vector<std::string> m_errors;
  log::Sink m_old_sink;
};

TEST_F(IniStoreTest, AwkwardDoublesRoundTripExactly) {
  // Repeated addition rounds at each step, so the sums need not equal the neat decimals 0.012,
  // 0.05 or 1.5. Such values need all their digits in the file to come back the same.
  double accumulated = 0;
  for (int i = 0; i < 6; ++i) accumulated += 0.002;  // the regeneration steps, as play adds them
  double regen = 0.01;
  for (int i = 0; i < 20; ++i) regen += 0.002;
  double blast = 0;
  for (int i = 0; i < 5; ++i) blast += 0.3;
  // Covers the range's ends and the awkward spots: the smallest denormal, the largest double,
  // negative zero, integers past 32 bits and two neighbours at 2^53, where doubles are 2 apart.
  const double values[] = {0.1 + 0.2,
                           accumulated,
                           regen,
                           blast,
                           9007199254.0,
                           9007199254740992.0,        // 2^53
                           9007199254740994.0,        // 2^53 + 2, the next double
                           2147483649.0,              // past 2^31
                           123456789012.75,
                           1e-300,
                           std::numeric_limits<double>::denorm_min(),
                           std::numeric_limits<double>::max(),
                           -0.0,
                           0.3,
                           0.25,
                           0.012,
                           -1234.5678};
  const fs::path file = m_dir / "numbers.ini";
  {
    IniFile ini;
    ASSERT_TRUE(ini.open(file));
    for (std::size_t i = 0; i < std::size(values); ++i) ini.write("numbers", "v" + std::to_string(i), values[i]);
    ASSERT_TRUE(ini.close());
  }
  IniFile ini;
  ASSERT_TRUE(ini.open(file));
  for (std::size_t i = 0; i < std::size(values); ++i) {
    // 777 is not in the table, so a key that got lost or failed to parse cannot pass for a correct
    // value.
    const double back = ini.read("numbers", "v" + std::to_string(i), 777);
    // Compares bits, because == holds for -0.0 and 0.0 and would miss a lost sign.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(values[i]))
        << "value " << i << " written as " << format_number(values[i]);
  }
}

// Shortest means the fewest digits that still read back as the same double: 0.25 needs two, 0.1 +
// 0.2 needs seventeen. Whole numbers get no decimal point, and negative zero keeps its sign.
TEST_F(IniStoreTest, NumbersAreWrittenInTheirShortestForm) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {{0.012, "0.012"}, {9007199254.0, "9007199254"}, {0.1 + 0.2, "0.30000000000000004"},
               {1500, "1500"},   {-0.0, "-0"},                 {0.25, "0.25"}};
  for (const Case& c : cases) EXPECT_EQ(format_number(c.value), c.text);
}

// Blanks around the number are allowed, but the rest must be one complete decimal number. A valid
// start is not enough (12abc), and hexadecimal, a decimal comma, names of non-finite values and
// overflow (1e400) are refused.
TEST_F(IniStoreTest, ParseNumberIsStrict) {
  struct Case {
    const char* text;
    bool ok;
    double value;
  } cases[] = {{"42", true, 42},       {"  0.5\t", true, 0.5}, {"-3", true, -3},
               {"1e-300", true, 1e-300}, {"", false, 0},      {"   ", false, 0},
               {"abc", false, 0},      {"12abc", false, 0},   {"1.5.2", false, 0},
               {"nan", false, 0},      {"NaN", false, 0},     {"inf", false, 0},
               {"-inf", false, 0},     {"infinity", false, 0}, {"1e400", false, 0},
               {"0x10", false, 0},     {"1,5", false, 0},     {"1 2", false, 0}};
  for (const Case& c : cases) {
    // -99 is the value of no case, so a refused parse that still wrote to the output would show.
    double out = -99;
    EXPECT_EQ(parse_number(c.text, out), c.ok) << '"' << c.text << '"';
    EXPECT_EQ(out, c.ok ? c.value : -99) << "a refused parse leaves the output alone: " << c.text;
  }
}

TEST_F(IniStoreTest, AnythingButAFiniteNumberReadsTheDefault) {
  const fs::path file = m_dir / "odd.ini";
  spit(file,
       "[s]\n"
       "good = 12.5\n"
       "garbage = abc\n"
       "nan = nan\n"
       "inf = inf\n"
       "neginf = -inf\n"
       "empty =\n"
       "half = 3x\n"
       "huge = 1e999\n"
       "[other]\n"
       "missing_here = 1\n");
  IniFile ini;
  ASSERT_TRUE(ini.open(file));
  EXPECT_EQ(ini.read("s", "good", 7), 12.5);
  // Each of these falls back to 7, whether the text is unusable or the key absent. half shows that
  // 3x is not read as 3, and missing_here, which exists under [other], that a lookup stays within
  // its section.
  for (const char* key : {"garbage", "nan", "inf", "neginf", "empty", "half", "huge", "absent", "missing_here"})
    EXPECT_EQ(ini.read("s", key, 7), 7) << key;
  EXPECT_EQ(ini.read("no_such_section", "good", 7), 7);
}

// A missing file is a normal start, not an error: open succeeds, and since nothing was written,
// close has nothing to save.
TEST_F(IniStoreTest, MissingFileOpensEmptyAndIsNotCreatedByReading) {
  const fs::path file = m_dir / "none.ini";
  IniFile ini;
  EXPECT_TRUE(ini.open(file));
  EXPECT_EQ(ini.read("s", "k", 3.5), 3.5);
  EXPECT_TRUE(ini.close());
  EXPECT_FALSE(fs::exists(file));
}

// A folder at the path exists but cannot be read as a file. open returns false, yet the store
// counts as open and reads give defaults, so a caller may carry on.
TEST_F(IniStoreTest, UnreadableFileOpensEmptyAndSaysSo) {
  const fs::path not_a_file = m_dir / "folder.ini";
  fs::create_directory(not_a_file);
  IniFile ini;
  EXPECT_FALSE(ini.open(not_a_file));
  EXPECT_TRUE(ini.is_open());
  EXPECT_EQ(ini.read("s", "k", 2), 2);
}

TEST_F(IniStoreTest, FileIsPlainIniInWriteOrder) {
  const fs::path file = m_dir / "kobbin1.ini";
  {
    IniFile ini;
    ASSERT_TRUE(ini.open(file));
    ini.write("kobbin1", "global.gold", 1500);
    ini.write("kobbin1", "global.zek", 5);
    ini.write("kobbin1", "global.kb_lv", 1);
    ini.write("kobbin1", "global.gold", 1600);  // a rewrite keeps the key's place
  }  // the destructor writes
  const std::string text = slurp(file);
  EXPECT_EQ(text, "[kobbin1]\nglobal.gold = 1600\nglobal.zek = 5\nglobal.kb_lv = 1\n");

  // A second, independent ini parser reads the file, so the format is not judged by the store's
  // own reader alone. LoadFile returns a negative value on an error.
  CSimpleIniA plain;
  ASSERT_GE(plain.LoadFile(file.c_str()), 0);
  EXPECT_STREQ(plain.GetValue("kobbin1", "global.zek", ""), "5");
  EXPECT_STREQ(plain.GetValue("kobbin1", "global.gold", ""), "1600");
  // Four writes but three keys: the second write of global.gold replaced the first.
  EXPECT_EQ(plain.GetSectionSize("kobbin1"), 3);
}

TEST_F(IniStoreTest, ReopeningKeepsKeysThatAreNotRewritten) {
  const fs::path file = m_dir / "keep.ini";
  {
    IniFile ini;
    ini.open(file);
    ini.write("s", "a", 1);
    ini.write("s", "b", 2);
    ASSERT_TRUE(ini.close());
  }
  {
    IniFile ini;
    ini.open(file);
    // Only b is written this time. a comes through because the values loaded by open are saved
    // again together with the change.
    ini.write("s", "b", 20);
    ASSERT_TRUE(ini.close());
  }
  IniFile ini;
  ini.open(file);
  EXPECT_EQ(ini.read("s", "a", 0), 1);
  EXPECT_EQ(ini.read("s", "b", 0), 20);
}

// "nan" or "inf" on disk would read back as the key's default (a new game's gold, say), so
// a value that is not a finite number never replaces the last good one.
TEST_F(IniStoreTest, ANonFiniteValueKeepsTheLastGoodOneAndIsLogged) {
  const fs::path file = m_dir / "finite.ini";
  {
    IniFile ini;
    ini.open(file);
    ini.write("s", "gold", 4321);
    ASSERT_TRUE(ini.close());
  }
  for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity()}) {
    // Cleared for each bad value, so the count below belongs to this round.
    m_errors.clear();
    IniFile ini;
    ini.open(file);
    ini.write("s", "gold", bad);
    ini.write("s", "fresh", bad);
    ini.write("s", "zek", 5);
    ASSERT_TRUE(ini.close());
    // One error for gold and one for fresh. The refusals do not spoil the rest: zek, written after
    // them, is saved and close succeeds.
    EXPECT_EQ(m_errors.size(), 2u) << bad;
    IniFile back;
    back.open(file);
    // The default 1500 differs from the saved 4321, so a fall back to the default would be
    // noticed. fresh never had a good value, so its default is what comes back.
    EXPECT_EQ(back.read("s", "gold", 1500), 4321) << bad;
    EXPECT_EQ(back.read("s", "fresh", -1), -1) << bad;
    EXPECT_EQ(back.read("s", "zek", 0), 5) << bad;
  }
}

// Each round seeds a good file, makes one write step fail, checks that an existing and a new file
// are both as they were, and then saves again without the fault.
TEST_F(IniStoreTest, AFailureAtAnyStepLeavesTheOldFileWhole) {
  // Listed in the order the writer takes them. The call count below uses the enumerator's number,
  // so the enum must count from 0 in this same order.
  const WriteStep steps[] = {WriteStep::OpenTemp, WriteStep::WriteTemp, WriteStep::SyncTemp,
                             WriteStep::Rename, WriteStep::SyncFolder};
  for (WriteStep failing : steps) {
    SCOPED_TRACE(static_cast<int>(failing));
    const fs::path file = m_dir / "kobbin.ini";
    const fs::path fresh = m_dir / "fresh.ini";
    // The previous round ended with a successful save, which must not serve as this round's old
    // file.
    fs::remove(file);
    fs::remove(fresh);
    {
      IniFile ini;
      ini.open(file);
      ini.write("kobbin", "global.gold", 1500);
      ini.write("kobbin", "global.zek", 0.1 + 0.2);
      ASSERT_TRUE(ini.close());
    }
    const std::string before = slurp(file);

    int calls = 0;
    // Returning false makes that step fail. The lambda refers to this round's calls and failing,
    // so it must be removed before the round ends.
    set_write_fault_hook([&](WriteStep step, const fs::path&) {
      ++calls;
      return step != failing;
    });
    m_errors.clear();
    IniFile ini;
    ini.open(file);
    ini.write("kobbin", "global.gold", 99999);
    EXPECT_FALSE(ini.close());
    // Holds for SyncFolder too, which comes after Rename: even when the failure follows the swap,
    // the path must show the old text.
    EXPECT_EQ(slurp(file), before);
    // With WriteTemp failing, number 1, the hook ran for OpenTemp and WriteTemp: two calls. With
    // SyncFolder, number 4, it ran five times.
    EXPECT_EQ(calls, static_cast<int>(failing) + 1) << "the hook runs before each step up to the failing one";
    EXPECT_FALSE(m_errors.empty()) << "a failed save is logged";

    // A file that did not exist before stays absent.
    IniFile other;
    // The fault is still in place, so this save fails at the same step, this time with no old file
    // to fall back on.
    other.open(fresh);
    other.write("fresh", "global.x", 1);
    EXPECT_FALSE(other.close());
    EXPECT_FALSE(fs::exists(fresh));

    set_write_fault_hook(nullptr);
    EXPECT_EQ(folder_names(m_dir), std::vector<std::string>{"kobbin.ini"}) << "no temp file is left behind";

    // The store works again once the fault is gone.
    IniFile again;
    again.open(file);
    again.write("kobbin", "global.gold", 2000);
    EXPECT_TRUE(again.close());
    IniFile check;
    check.open(file);
    EXPECT_EQ(check.read("kobbin", "global.gold", 0), 2000);
    // The failed save and the later one both wrote gold alone, so zek must still hold the seeded
    // value to the last bit.
    EXPECT_EQ(check.read("kobbin", "global.zek", 0), 0.1 + 0.2);
  }
}

// Fixes the full order of steps: the temp file is filled and synced before the rename puts it in
// place, and the folder is synced last so that the rename itself is durable.
TEST_F(IniStoreTest, HookSeesEveryStepOfASuccessfulWrite) {
  std::vector<WriteStep> seen;
  std::vector<fs::path> paths;
  set_write_fault_hook([&](WriteStep step, const fs::path& p) {
    seen.push_back(step);
    paths.push_back(p);
    return true;
  });
  const fs::path file = m_dir / "a.ini";
  EXPECT_TRUE(write_file_atomically(file, "[a]\nx = 1\n"));
  EXPECT_EQ(seen, (std::vector<WriteStep>{WriteStep::OpenTemp, WriteStep::WriteTemp, WriteStep::SyncTemp,
                                          WriteStep::Rename, WriteStep::SyncFolder}));
  // The hook gets the target's path at each step, even while the temp file is being handled, so a
  // hook can pick files by their final name.
  for (const fs::path& p : paths) EXPECT_EQ(p, file);
  EXPECT_EQ(slurp(file), "[a]\nx = 1\n");
}

TEST_F(IniStoreTest, ClosingWithoutWritesLeavesTheFileAlone) {
  const fs::path file = m_dir / "same.ini";
  // k=1 without blanks and the comment line both differ from what the store writes, so any rewrite
  // would change the bytes.
  spit(file, "[s]\nk=1\n; a comment the store would not write\n");
  int calls = 0;
  // Counts the call and, through the comma operator, returns true: a write would be let through
  // and then noticed.
  set_write_fault_hook([&](WriteStep, const fs::path&) { return ++calls, true; });
  IniFile ini;
  ini.open(file);
  EXPECT_EQ(ini.read("s", "k", 0), 1);
  EXPECT_TRUE(ini.close());
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(slurp(file), "[s]\nk=1\n; a comment the store would not write\n");
}

TEST_F(IniStoreTest, AFolderThatCannotBeWrittenFailsCleanly) {
  // A "folder" that is a plain file: fails for every user, root included.
  const fs::path blocker = m_dir / "blocker";
  spit(blocker, "x");
  IniFile ini;
  // Nothing can exist below a plain file, so the path reads as a missing file and open succeeds.
  // The failure first shows at close.
  EXPECT_TRUE(ini.open(blocker / "kobbin.ini"));
  ini.write("kobbin", "global.gold", 1);
  EXPECT_FALSE(ini.close());
  EXPECT_EQ(slurp(blocker), "x");
  EXPECT_FALSE(m_errors.empty());
}

TEST_F(IniStoreTest, AReadOnlyFolderFailsCleanly) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders; the blocker test covers this path";
  const fs::path folder = m_dir / "ro";
  fs::create_directory(folder);
  const fs::path file = folder / "kobbin.ini";
  ASSERT_TRUE(write_file_atomically(file, "[kobbin]\nglobal.gold = 1500\n"));
  // Read and execute still allow listing and opening the file, so the read below works. Creating a
  // temp file needs write permission on the folder, so the save cannot start.
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  IniFile ini;
  ini.open(file);
  EXPECT_EQ(ini.read("kobbin", "global.gold", 0), 1500);
  ini.write("kobbin", "global.gold", 1);
  EXPECT_FALSE(ini.close());
  // Must come back before the test ends: TearDown restores only the outer folder, and remove_all
  // could not empty this one.
  fs::permissions(folder, fs::perms::owner_all);
  EXPECT_EQ(slurp(file), "[kobbin]\nglobal.gold = 1500\n");
}

}  // namespace
}  // namespace vm

namespace vm {
namespace {

// Damage costs the lines it touches: a NUL byte, control bytes, a torn section header or a
// line without "=" is skipped alone, and every line after it still reads.
TEST_F(IniStoreTest, ADamagedLineCostsThatLineOnly) {
  struct Case {
    const char* what;
    // A std::string, since some cases hold a NUL byte and a plain literal would end there. Those
    // give their length: 12 characters, the NUL and 4 more make 17.
    std::string bad_line;
  } cases[] = {
      {"a NUL byte", std::string("global.b = 2\0junk", 17)},
      {"a lone NUL byte", std::string("\0", 1)},
      {"control bytes", "global.\x01\x02 = 7"},
      {"bytes past ASCII", "global.b = \xff\xfe"},
      {"a torn section header", "[kobbin"},
      {"a line without '='", "global.b 2"},
      {"an empty key", " = 4"},
  };
  for (const Case& c : cases) {
    const fs::path file = m_dir / "d.ini";
    // The bad line sits third, after the header and global.a. The line after it ends in a carriage
    // return and line feed, so both line endings are read too. c and d are looked up under s, so a
    // torn header must not start a section.
    spit(file, "[s]\nglobal.a = 1\n" + c.bad_line + "\nglobal.c = 3\r\nglobal.d = 4\n");
    IniFile ini;
    EXPECT_TRUE(ini.open(file)) << c.what;
    EXPECT_EQ(ini.read("s", "global.a", 0), 1) << c.what;
    EXPECT_EQ(ini.read("s", "global.c", 0), 3) << c.what;
    EXPECT_EQ(ini.read("s", "global.d", 0), 4) << c.what;
    EXPECT_EQ(ini.report().skipped_lines, 1) << c.what;
    // Lines count from 1.
    EXPECT_EQ(ini.report().first_skipped, 3) << c.what;
  }
}

TEST_F(IniStoreTest, AFailedReadIsTriedAgainBeforeItCounts) {
  const fs::path file = m_dir / "r.ini";
  spit(file, "[s]\nk = 5\n");
  int reads = 0;
  // The hook returns an error number, or 0 to let the read go on. If the limit were 3, attempts 1
  // and 2 would fail and the third succeed, so one attempt fewer would fail the test.
  set_read_fault_hook([&](const fs::path&) { return ++reads < kIniReadAttempts ? EIO : 0; });
  IniFile once;
  EXPECT_TRUE(once.open(file)) << "the last attempt succeeds";
  EXPECT_EQ(once.read("s", "k", 0), 5);
  EXPECT_EQ(reads, kIniReadAttempts);

  reads = 0;
  // Each attempt fails now. The store must give up after the same number of tries instead of
  // looping, and say Unreadable.
  set_read_fault_hook([&](const fs::path&) { return ++reads, EIO; });
  IniFile never;
  EXPECT_FALSE(never.open(file));
  EXPECT_EQ(reads, kIniReadAttempts);
  EXPECT_EQ(never.report().outcome, IniReadReport::Outcome::Unreadable);
  EXPECT_EQ(never.read("s", "k", -1), -1);
  // The hook refers to the local reads and TearDown does not remove it, so it has to go before
  // this test returns.
  set_read_fault_hook(nullptr);
}

TEST_F(IniStoreTest, AFileOverTheLimitReadsItsFirstPartOnly) {
  const fs::path file = m_dir / "big.ini";
  // k stands at the very start and well within the limit. Valid filler lines then take the text
  // past kMaxIniBytes, so late lies wholly beyond what is read.
  std::string text = "[s]\nk = 5\n";
  while (text.size() <= kMaxIniBytes) text += "global.unknown_key_number_" + std::to_string(text.size()) + " = 1\n";
  text += "late = 9\n";
  spit(file, text);
  IniFile ini;
  // False although the first part was read: the caller learns that the contents are incomplete,
  // while k can still be used.
  EXPECT_FALSE(ini.open(file));
  EXPECT_EQ(ini.report().outcome, IniReadReport::Outcome::TooLarge);
  EXPECT_EQ(ini.read("s", "k", 0), 5);
  EXPECT_EQ(ini.read("s", "late", 0), 0);
  EXPECT_EQ(ini.report().skipped_lines, 0) << "the line the limit cuts is left out, not counted as damage";
}

// open_new does not load the file, so close replaces it instead of merging: old, the earlier k and
// the whole [other] section are gone.
TEST_F(IniStoreTest, AFileOpenedNewHoldsOnlyWhatIsWritten) {
  const fs::path file = m_dir / "n.ini";
  spit(file, "[s]\nold = 1\nk = 2\n[other]\nx = 3\n");
  IniFile ini;
  ini.open_new(file);
  EXPECT_EQ(ini.read("s", "old", 0), 0) << "nothing is read";
  ini.write("s", "k", 4);
  ASSERT_TRUE(ini.close());
  EXPECT_EQ(slurp(file), "[s]\nk = 4\n");
}

}  // namespace
}  // namespace vm
