// A save folder made from one fuzz input. The input is cut at every line "@@@@" into the
// files of the folder in a fixed order: the five save files, their five "_bu" twins, then
// "settings.ini" and "services.ini". A file whose piece is missing (fewer pieces than
// files) is absent from the folder; an empty piece is an empty file. The seed maker writes
// real folders in the same form (folder_to_input), so the fuzzer starts from saves the game
// wrote itself.
#pragma once

#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace vm::fuzz {

inline constexpr std::string_view kSeparator = "@@@@\n";

inline constexpr std::array<std::string_view, 12> kFolderFiles = {
    "kobbin.ini",        "kobbin1.ini",        "kobbin2.ini",    "kobbin_etc.ini",
    "kobbin_mate.ini",   "kobbin_bu.ini",      "kobbin1_bu.ini", "kobbin2_bu.ini",
    "kobbin_etc_bu.ini", "kobbin_mate_bu.ini", "settings.ini",   "services.ini"};

// The pieces of an input, at most one per folder file (the last piece keeps any further
// separators as its own bytes).
inline std::vector<std::string_view> split_input(std::string_view data) {
  std::vector<std::string_view> pieces;
  while (pieces.size() + 1 < kFolderFiles.size()) {
    const std::size_t at = data.find(kSeparator);
    if (at == std::string_view::npos) break;
    pieces.push_back(data.substr(0, at));
    data.remove_prefix(at + kSeparator.size());
  }
  pieces.push_back(data);
  return pieces;
}

// One folder per fuzzing process, emptied before each input.
class FuzzFolder {
 public:
  // In memory where there is a tmpfs: every save syncs its file and folder, which on a disk
  // would cost the fuzzer most of its speed.
  explicit FuzzFolder(std::string_view name) {
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    m_path = base / (std::string(name) + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_path);
  }
  ~FuzzFolder() {
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
  }
  FuzzFolder(const FuzzFolder&) = delete;
  FuzzFolder& operator=(const FuzzFolder&) = delete;

  const std::filesystem::path& path() const { return m_path; }

  // Empties the folder (whatever the last run left in it) and writes the pieces.
  void fill(std::string_view data) const {
    clear();
    const std::vector<std::string_view> pieces = split_input(data);
    for (std::size_t i = 0; i < pieces.size(); ++i) write(std::string(kFolderFiles[i]), pieces[i]);
  }

  void clear() const {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(m_path, ec))
      std::filesystem::remove_all(e.path(), ec);
  }

  void write(const std::string& name, std::string_view bytes) const {
    std::ofstream out(m_path / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

 private:
  std::filesystem::path m_path;
};

// The input that recreates `folder`'s files (up to the last one present; files before it
// that are missing become empty pieces).
inline std::string folder_to_input(const std::filesystem::path& folder) {
  std::vector<std::string> pieces;
  std::size_t last = 0;
  for (std::size_t i = 0; i < kFolderFiles.size(); ++i) {
    std::ifstream in(folder / std::string(kFolderFiles[i]), std::ios::binary);
    std::ostringstream s;
    if (in) {
      s << in.rdbuf();
      last = i + 1;
    }
    pieces.push_back(s.str());
  }
  std::string out;
  for (std::size_t i = 0; i < last; ++i) {
    if (i > 0) out += kSeparator;
    out += pieces[i];
  }
  return out;
}

}  // namespace vm::fuzz
