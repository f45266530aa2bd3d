// The ini store: open a file, read a number with a default, write a number, close. Built on
// SimpleIni. Numbers are written in their shortest round-trip form, so every double reads
// back exactly. Writes reach the disk atomically on close (temp file in the same folder,
// flush, fsync, rename): a crash or a full disk never leaves a half-written file, and a
// failed write leaves the old file whole, is logged and is reported by close().
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace vm {

// The steps of an atomic write, for fault injection in tests.
enum class WriteStep { OpenTemp, WriteTemp, SyncTemp, Rename, SyncFolder };

class IniFile {
 public:
  IniFile();
  ~IniFile();  // closes (and writes, if written to) when still open
  IniFile(const IniFile&) = delete;
  IniFile& operator=(const IniFile&) = delete;

  // Opens `path`; a missing or unreadable file opens as empty (every read gives its
  // default). Returns false only when the file exists but cannot be read.
  bool open(const std::filesystem::path& path);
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

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
  std::filesystem::path m_path;
  bool m_open = false;
  bool m_dirty = false;
};

// Writes `text` to `path` atomically; false (and a log line) on failure, the old file left
// whole.
bool write_file_atomically(const std::filesystem::path& path, std::string_view text);

// Text form of a double that reads back to exactly the same value ("0.012", "9007199254").
std::string format_number(double value);
// Parses a number written by format_number (or any plain decimal); false for anything else,
// NaN and infinities included.
bool parse_number(std::string_view text, double& out);

// Test hook: called before each step of every atomic write; returning false makes that step
// fail. nullptr removes the hook.
void set_write_fault_hook(std::function<bool(WriteStep, const std::filesystem::path&)> hook);

}  // namespace vm
