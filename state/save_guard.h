// What keeps a player's progress from being written over by mistake, for one run of the game:
// - what the boot's read of each save file found (a file that could not be read, or that was
//   damaged), and what the boot did about it: a file that could not be read is held, so that
//   nothing writes over it for the rest of the run unless the player chooses to (a restore);
//   a damaged file has an exact copy set aside beside it ("kobbin1.ini.damaged-1") before
//   anything writes the file anew;
// - whether the record has been loaded from the files at all (before the boot has run, the
//   record holds no progress, and saving it would write new-game values over the files);
// - whether saving works: the outcome of every write, told to a listener when saving starts
//   to fail and when it works again, so the player sees it.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "state/game_state.h"

namespace vm {

// What the read of one save file found.
struct SaveFileRead {
  enum class Trouble {
    None,
    Unreadable,  // it exists, but reading failed: nothing in it was read
    Damaged,     // read, but parts of it (or all of it) could not be understood
  };
  std::filesystem::path path;
  SaveFile file = SaveFile::None;
  bool backup = false;
  Trouble trouble = Trouble::None;
  std::string why;              // "Input/output error", "3 damaged lines", ...
  int keys_found = 0;           // keys of the file's own list that it held
  int unknown_keys = 0;         // keys that belong to no field of the file
  bool empty_file = false;      // there, but holding nothing: there is nothing to set aside
  std::optional<std::filesystem::path> set_aside;  // the copy of a damaged file
  bool held = false;            // not to be written this run
};

// Every file one load read, in reading order.
struct LoadReport {
  std::vector<SaveFileRead> files;
  bool any_trouble() const;
};

class SaveGuard {
 public:
  enum class Health { Failing, Working };
  // Told when saving starts to fail (with the file and the reason) and when every file that
  // failed has been written again.
  using Listener = std::function<void(Health, const std::string& file, const std::string& why)>;

  // ---- files not to be written ----
  void hold(const std::filesystem::path& path);
  bool held(const std::filesystem::path& path) const;
  void release(const std::filesystem::path& path);
  // Every boot judges the files afresh.
  void release_all();
  // Logs, once per file, that a write was left out because the file is held.
  void note_held_write(const std::filesystem::path& path);

  // ---- the record ----
  void set_loaded() { m_loaded = true; }
  bool loaded() const { return m_loaded; }

  // ---- saving ----
  void record_write(const std::filesystem::path& path, bool ok, const std::string& why);
  bool failing() const { return !m_failing.empty(); }
  void set_listener(Listener listener) { m_listener = std::move(listener); }

 private:
  std::set<std::filesystem::path> m_held, m_held_noted, m_failing;
  bool m_loaded = false;
  Listener m_listener;
};

// Makes an exact copy of `path` beside it under the first free name "<name>.damaged-<n>"
// (a hard link where the file system has them, else a byte copy); nullopt when it could not.
std::optional<std::filesystem::path> set_damaged_file_aside(const std::filesystem::path& path);

// What the boot does with a load's findings: holds each unreadable file, sets each damaged
// one aside (holding it instead when that fails), and fills in `held` and `set_aside`.
void protect_troubled_files(LoadReport& report, SaveGuard& guard);

}  // namespace vm
