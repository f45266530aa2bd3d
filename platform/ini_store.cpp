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
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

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

void log_failure(const std::filesystem::path& path, const char* what, int err) {
  log::error("could not save " + path.string() + ": " + what + ": " + std::strerror(err));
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

}  // namespace

struct IniFile::Impl {
  CSimpleIniA ini{false, false, false};
};

IniFile::IniFile() : m_impl(std::make_unique<Impl>()) {}

IniFile::~IniFile() {
  if (m_open) close();
}

bool IniFile::open(const std::filesystem::path& path) {
  if (m_open) close();
  m_impl->ini.Reset();
  m_path = path;
  m_open = true;
  m_dirty = false;

  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    if (errno == ENOENT || errno == ENOTDIR) return true;  // no file yet: reads give defaults
    log::warn("could not read " + path.string() + ": " + std::strerror(errno));
    return false;
  }
  std::string text;
  char buffer[8192];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
  const bool read_error = std::ferror(f) != 0;
  std::fclose(f);
  if (read_error || m_impl->ini.LoadData(text) < 0) {
    log::warn("could not read " + path.string());
    m_impl->ini.Reset();
    return false;
  }
  return true;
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
