// The run's guard over the save files.
#include "state/save_guard.h"

#include <unistd.h>

#include <cerrno>

#include "platform/log.h"

namespace vm {

namespace fs = std::filesystem;

bool LoadReport::any_trouble() const {
  for (const SaveFileRead& f : files)
    if (f.trouble != SaveFileRead::Trouble::None) return true;
  return false;
}

void SaveGuard::hold(const fs::path& path) { m_held.insert(path); }

bool SaveGuard::held(const fs::path& path) const { return m_held.count(path) > 0; }

void SaveGuard::release(const fs::path& path) {
  m_held.erase(path);
  m_held_noted.erase(path);
}

void SaveGuard::release_all() {
  m_held.clear();
  m_held_noted.clear();
}

void SaveGuard::note_held_write(const fs::path& path) {
  if (m_held_noted.insert(path).second)
    log::warn("not saving " + path.string() + ": it could not be read at start-up and is kept as it is");
}

void SaveGuard::record_write(const fs::path& path, bool ok, const std::string& why) {
  const bool was_failing = failing();
  if (ok) {
    m_failing.erase(path);
    if (was_failing && !failing()) {
      log::info("saving works again");
      if (m_listener) m_listener(Health::Working, path.filename().string(), "");
    }
  } else {
    m_failing.insert(path);
    if (!was_failing && m_listener) m_listener(Health::Failing, path.filename().string(), why);
  }
}

std::optional<fs::path> set_damaged_file_aside(const fs::path& path) {
  for (int n = 1; n < 1000; ++n) {
    fs::path aside = path;
    aside += ".damaged-" + std::to_string(n);
    std::error_code ec;
    if (fs::exists(fs::symlink_status(aside, ec))) {
      // Kept at an earlier start and not written since: the copy is already there.
      if (fs::equivalent(path, aside, ec)) return aside;
      continue;
    }
    // A hard link costs nothing and keeps the very bytes: the game's writes replace a file
    // by renaming a new one over it, so the old content stays whole under the second name.
    if (::link(path.c_str(), aside.c_str()) == 0) return aside;
    if (errno == EEXIST) continue;
    ec.clear();
    if (fs::copy_file(path, aside, fs::copy_options::none, ec)) return aside;
    log::error("could not keep a copy of " + path.string() + " as " + aside.string() + ": " + ec.message());
    fs::remove(aside, ec);
    return std::nullopt;
  }
  log::error("could not keep a copy of " + path.string() + ": too many damaged copies beside it");
  return std::nullopt;
}

void protect_troubled_files(LoadReport& report, SaveGuard& guard) {
  for (SaveFileRead& f : report.files) {
    if (f.trouble == SaveFileRead::Trouble::Unreadable) {
      guard.hold(f.path);
      f.held = true;
      log::error(f.path.string() + " could not be read (" + f.why + "); it is kept as it is and not written this run");
    } else if (f.trouble == SaveFileRead::Trouble::Damaged && !f.empty_file) {
      f.set_aside = set_damaged_file_aside(f.path);
      if (f.set_aside) {
        log::warn(f.path.string() + " is damaged (" + f.why + "); a copy is kept as " + f.set_aside->string());
      } else {
        guard.hold(f.path);
        f.held = true;
      }
    }
  }
}

}  // namespace vm
