// The ini store: open a file, read a number with a default, write a number, close. Built on
// SimpleIni. Numbers are written in their shortest round-trip form, so every double reads
// back exactly. Writes reach the disk atomically on close (temp file in the same folder,
// flush, fsync, rename): a crash or a full disk never leaves a half-written file, and a
// failed write leaves the old file whole, is logged and is reported by close().
//
// Reading is as careful: only a regular file of at most kMaxIniBytes is read, a failed read
// is tried again a few times, and a line that is not a section, a "key = value" pair, a
// comment or blank (a NUL byte or any other control byte in it, say) is skipped alone, so
// damage costs the lines it touches and never the rest of the file. What the read found is
// kept in the file's IniReadReport.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vm {

// The steps of an atomic write, for fault injection in tests.
enum class WriteStep { OpenTemp, WriteTemp, SyncTemp, Rename, SyncFolder };

// No ini file of the game comes near this; one larger is damaged, and only its first
// kMaxIniBytes are read.
inline constexpr std::size_t kMaxIniBytes = 1024 * 1024;
// How often a failed read is tried in all.
inline constexpr int kIniReadAttempts = 3;

struct IniReadReport {
  enum class Outcome {
    Missing,     // no file: every read gives its default
    Read,        // read to its end (some lines may have been skipped)
    Unreadable,  // exists, but could not be read (an I/O error, no permission, not a regular file)
    TooLarge,    // larger than kMaxIniBytes: its first part was read
  };
  Outcome outcome = Outcome::Missing;
  std::string why;          // for Unreadable and TooLarge: a few words
  int skipped_lines = 0;    // lines that were neither a section, a pair, a comment nor blank
  int first_skipped = 0;    // line number of the first of them
  bool empty_file = false;  // the file is there but holds nothing at all
};

class IniFile {
 public:
  IniFile();
  ~IniFile();  // closes (and writes, if written to) when still open
  IniFile(const IniFile&) = delete;
  IniFile& operator=(const IniFile&) = delete;

  // Opens `path` and reads it; a missing or unreadable file opens as empty (every read gives
  // its default). Returns false when the file exists but could not be read, or was too large
  // to read whole; report() tells what was found.
  bool open(const std::filesystem::path& path);
  // Opens `path` to be written anew: nothing is read, and close() writes only the keys
  // written since. A writer that writes every key of its file uses this, so keys that do not
  // belong to the file are not carried on.
  void open_new(const std::filesystem::path& path);
  const IniReadReport& report() const { return m_report; }
  // Every (section, key) the file held when it was read, in file order.
  std::vector<std::pair<std::string, std::string>> entries() const;
  // The number under [section] key, or `fallback` when missing, not a number, NaN or
  // infinite.
  double read(std::string_view section, std::string_view key, double fallback) const;
  // A value that is not a finite number is refused (and logged): the key keeps what the
  // file held.
  void write(std::string_view section, std::string_view key, double value);
  // Writes the file when anything was written since open; returns false (and logs) when
  // the write failed, in which case the file on disk is unchanged.
  bool close();

  bool is_open() const { return m_open; }
  const std::filesystem::path& path() const { return m_path; }

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
  std::filesystem::path m_path;
  IniReadReport m_report;
  bool m_open = false;
  bool m_dirty = false;
};

// Writes `text` to `path` atomically; false (and a log line) on failure, the old file left
// whole.
bool write_file_atomically(const std::filesystem::path& path, std::string_view text);

// What the last failed write said ("writing the temp file: No space left on device").
std::string last_write_failure();

// Text form of a double that reads back to exactly the same value ("0.012", "9007199254").
std::string format_number(double value);
// Parses a number written by format_number (or any plain decimal); false for anything else,
// NaN and infinities included.
bool parse_number(std::string_view text, double& out);

// Test hook: called before each step of every atomic write; returning false makes that step
// fail. nullptr removes the hook.
void set_write_fault_hook(std::function<bool(WriteStep, const std::filesystem::path&)> hook);

}  // namespace vm
