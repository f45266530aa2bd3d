// The ini store on SimpleIni: numbers under [section] keys, written in shortest round-trip
// form and put on disk atomically (temp file, fsync, rename, fsync of the folder). POSIX
// file calls, since the platforms we ship on are all POSIX.
#include "platform/ini_store.h"

// Keys and numbers are plain ASCII, so no text conversion (and no ConvertUTF) is needed;
// the packaged header keeps its template bodies behind SI_IMPLEMENTATION.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>
#include <thread>

#include "platform/file_read.h"
#include "platform/log.h"

namespace vm {

namespace {

using FaultHook = std::function<bool(WriteStep, const std::filesystem::path&)>;

FaultHook& fault_hook() {
  static FaultHook hook;
  return hook;
}

// Runs the test hook for one step; a step the hook refuses fails as if with an I/O error.
bool step_allowed(WriteStep step, const std::filesystem::path& path) {
  if (!fault_hook() || fault_hook()(step, path)) return true;
  errno = EIO;
  return false;
}

std::string& last_failure() {
  static std::string text;
  return text;
}

void log_failure(const std::filesystem::path& path, const char* what, int err) {
  last_failure() = std::string(what) + ": " + std::strerror(err);
  log::error("could not save " + path.string() + ": " + last_failure());
}

bool write_all(int fd, std::string_view text) {
  const char* p = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// Some file systems cannot sync a folder at all; there is nothing more to wait for then.
bool sync_folder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  int rc = ::fsync(fd);
  const int err = errno;
  ::close(fd);
  if (rc != 0 && (err == EINVAL || err == ENOTSUP || err == EOPNOTSUPP)) rc = 0;
  errno = err;
  return rc == 0;
}

std::string_view trim(std::string_view s) {
  const char* ws = " \t\r\n";
  const std::size_t first = s.find_first_not_of(ws);
  if (first == std::string_view::npos) return {};
  const std::size_t last = s.find_last_not_of(ws);
  return s.substr(first, last - first + 1);
}

constexpr auto kRetryPause = std::chrono::milliseconds(20);

// Whether a line is one an ini file of ours can hold: blank, a comment, "[section]" or
// "key = value", in printable ASCII (tabs allowed).
bool readable_line(std::string_view line) {
  for (char c : line) {
    const auto u = static_cast<unsigned char>(c);
    if ((u < 0x20 && c != '\t') || u >= 0x7f) return false;
  }
  const std::string_view t = trim(line);
  if (t.empty() || t.front() == ';' || t.front() == '#') return true;
  if (t.front() == '[') return t.size() > 2 && t.back() == ']' && t.find(']') == t.size() - 1;
  const std::size_t eq = t.find('=');
  return eq != std::string_view::npos && !trim(t.substr(0, eq)).empty() && t.front() != ']';
}

// The text with every line that is not readable left out, counted in `report`.
std::string readable_lines(std::string_view text, IniReadReport& report) {
  std::string out;
  out.reserve(text.size());
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!readable_line(line)) {
      if (report.skipped_lines++ == 0) report.first_skipped = number;
      continue;
    }
    out.append(line);
    out.push_back('\n');
  }
  return out;
}

}  // namespace

struct IniFile::Impl {
  CSimpleIniA ini{false, false, false};
};

IniFile::IniFile() : m_impl(std::make_unique<Impl>()) {}

IniFile::~IniFile() {
  if (m_open) close();
}

bool IniFile::open(const std::filesystem::path& path) {
  open_new(path);
  FileRead file;
  for (int attempt = 1; attempt <= kIniReadAttempts; ++attempt) {
    file = read_regular_file(path, kMaxIniBytes);
    if (file.outcome != FileRead::Outcome::Failed) break;
    log::warn("could not read " + path.string() + " (attempt " + std::to_string(attempt) + " of " +
              std::to_string(kIniReadAttempts) + "): " + file.why());
    if (attempt < kIniReadAttempts) std::this_thread::sleep_for(kRetryPause);
  }
  switch (file.outcome) {
    case FileRead::Outcome::Missing: return true;  // no file yet: reads give defaults
    case FileRead::Outcome::NotRegular:
    case FileRead::Outcome::Failed:
      m_report.outcome = IniReadReport::Outcome::Unreadable;
      m_report.why = file.why();
      log::error("could not read " + path.string() + ": " + m_report.why);
      return false;
    case FileRead::Outcome::TooLarge:
      m_report.outcome = IniReadReport::Outcome::TooLarge;
      m_report.why = "larger than " + std::to_string(kMaxIniBytes / 1024) + " KB";
      log::error(path.string() + " is " + m_report.why + "; only its first part is read");
      break;
    case FileRead::Outcome::Read:
      m_report.outcome = IniReadReport::Outcome::Read;
      break;
  }
  m_report.empty_file = file.text.empty();
  // A line cut by the size limit is not whole: leave it out rather than read a shortened value.
  if (m_report.outcome == IniReadReport::Outcome::TooLarge) {
    const std::size_t last = file.text.rfind('\n');
    file.text.resize(last == std::string::npos ? 0 : last + 1);
  }
  const std::string clean = readable_lines(file.text, m_report);
  if (m_report.skipped_lines > 0)
    log::warn(path.string() + ": " + std::to_string(m_report.skipped_lines) +
              " damaged line(s) skipped, the first at line " + std::to_string(m_report.first_skipped));
  if (m_impl->ini.LoadData(clean) < 0) {
    // Only a failed allocation is left to fail here; read nothing rather than part.
    m_impl->ini.Reset();
    m_report.outcome = IniReadReport::Outcome::Unreadable;
    m_report.why = "it could not be parsed";
    log::error("could not read " + path.string() + ": " + m_report.why);
    return false;
  }
  return m_report.outcome == IniReadReport::Outcome::Read;
}

void IniFile::open_new(const std::filesystem::path& path) {
  if (m_open) close();
  m_impl->ini.Reset();
  m_path = path;
  m_report = IniReadReport{};
  m_open = true;
  m_dirty = false;
}

std::vector<std::pair<std::string, std::string>> IniFile::entries() const {
  std::vector<std::pair<std::string, std::string>> out;
  CSimpleIniA::TNamesDepend sections;
  m_impl->ini.GetAllSections(sections);
  sections.sort(CSimpleIniA::Entry::LoadOrder());
  for (const CSimpleIniA::Entry& section : sections) {
    CSimpleIniA::TNamesDepend keys;
    m_impl->ini.GetAllKeys(section.pItem, keys);
    keys.sort(CSimpleIniA::Entry::LoadOrder());
    for (const CSimpleIniA::Entry& key : keys) out.emplace_back(section.pItem, key.pItem);
  }
  return out;
}

double IniFile::read(std::string_view section, std::string_view key, double fallback) const {
  if (!m_open) return fallback;
  const std::string s(section), k(key);
  const char* text = m_impl->ini.GetValue(s.c_str(), k.c_str(), nullptr);
  double value = 0;
  if (!text || !parse_number(text, value)) return fallback;
  return value;
}

void IniFile::write(std::string_view section, std::string_view key, double value) {
  if (!m_open) {
    log::warn("write to an ini file that is not open: " + std::string(key));
    return;
  }
  if (!std::isfinite(value)) {
    // Written out it would read back as the key's default: keep the last good value.
    log::error("refused to save " + std::string(key) + " = " + format_number(value) + " in " +
               m_path.string() + "; the file keeps its last value");
    return;
  }
  const std::string s(section), k(key), v = format_number(value);
  m_impl->ini.SetValue(s.c_str(), k.c_str(), v.c_str());
  m_dirty = true;
}

bool IniFile::close() {
  if (!m_open) return true;
  bool ok = true;
  if (m_dirty) {
    std::string text;
    if (m_impl->ini.Save(text) < 0) {
      last_failure() = "formatting failed";
      log::error("could not save " + m_path.string() + ": formatting failed");
      ok = false;
    } else {
      ok = write_file_atomically(m_path, text);
    }
  }
  m_impl->ini.Reset();
  m_open = false;
  m_dirty = false;
  return ok;
}

bool write_file_atomically(const std::filesystem::path& path, std::string_view text) {
  std::filesystem::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  std::filesystem::path temp = path;
  temp += ".tmp";
  std::filesystem::path aside = path;
  aside += ".old";

  if (!step_allowed(WriteStep::OpenTemp, path)) {
    log_failure(path, "opening the temp file", errno);
    return false;
  }
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    log_failure(path, "opening the temp file", errno);
    return false;
  }
  auto abandon = [&](const char* what) {
    const int err = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    log_failure(path, what, err);
    return false;
  };
  if (!step_allowed(WriteStep::WriteTemp, path) || !write_all(fd, text))
    return abandon("writing the temp file");
  if (!step_allowed(WriteStep::SyncTemp, path) || ::fsync(fd) != 0)
    return abandon("syncing the temp file");
  if (::close(fd) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    log_failure(path, "closing the temp file", err);
    return false;
  }

  // A hard link keeps the old content reachable until the new one is known to be on disk,
  // so a failed folder sync can put it back. Where links are not supported we go on
  // without that second chance.
  ::unlink(aside.c_str());
  const bool have_aside = ::link(path.c_str(), aside.c_str()) == 0;
  const bool had_no_file = !have_aside && errno == ENOENT;

  if (!step_allowed(WriteStep::Rename, path) || ::rename(temp.c_str(), path.c_str()) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    if (have_aside) ::unlink(aside.c_str());
    log_failure(path, "replacing the file", err);
    return false;
  }
  if (!step_allowed(WriteStep::SyncFolder, path) || !sync_folder(folder)) {
    const int err = errno;
    if (have_aside) {
      ::rename(aside.c_str(), path.c_str());
    } else if (had_no_file) {
      ::unlink(path.c_str());
    } else {
      log::error("the new content of " + path.string() + " may not be on disk");
    }
    log_failure(path, "syncing the folder", err);
    return false;
  }
  if (have_aside) ::unlink(aside.c_str());
  return true;
}

std::string last_write_failure() { return last_failure(); }

std::string format_number(double value) {
  char buffer[64];
  const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, r.ptr);
}

bool parse_number(std::string_view text, double& out) {
  const std::string_view t = trim(text);
  if (t.empty()) return false;
  double value = 0;
  const std::from_chars_result r = std::from_chars(t.data(), t.data() + t.size(), value);
  if (r.ec != std::errc() || r.ptr != t.data() + t.size() || !std::isfinite(value)) return false;
  out = value;
  return true;
}

void set_write_fault_hook(std::function<bool(WriteStep, const std::filesystem::path&)> hook) {
  fault_hook() = std::move(hook);
}

}  // namespace vm
