// The save files: five ini files of the game state's saved fields (one section each, named
// like the file, keys "global." + field name) and their "_bu" backup twins, with one writer
// per file and the two loaders. Every writer writes every key of its file and says whether
// the file reached the disk; a failed write leaves the old file as it was.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "state/game_state.h"
#include "state/save_guard.h"

namespace vm {

class IniFile;

// Where the save files live, and their names, with the run's guard over them (save_guard.h).
class SaveFiles final {
 public:
  explicit SaveFiles(std::filesystem::path folder)
      : m_folder(std::move(folder)), m_guard(std::make_shared<SaveGuard>()) {}

  const std::filesystem::path& folder() const { return m_folder; }
  SaveGuard& guard() const { return *m_guard; }
  // "kobbin.ini", or "kobbin_bu.ini" for the backup, in the folder.
  std::filesystem::path path(SaveFile file, bool backup = false) const;
  // "kobbin", "kobbin1", "kobbin2", "kobbin_etc", "kobbin_mate".
  static std::string_view section(SaveFile file);

 private:
  std::filesystem::path m_folder;
  std::shared_ptr<SaveGuard> m_guard;
};

// The key of a field in its file, and of stage n's progress.
std::string save_key(std::string_view field_name);
std::string stage_key(int stage);

// The number of keys a writer puts in each file (the stage file counts its 351 stage keys).
int key_count(SaveFile file);

// The writers, each of one file; true when the file is whole on disk.
bool save0(const GameState& gs, const SaveFiles& files);
bool save_gold(const GameState& gs, const SaveFiles& files);
bool save_stage(const GameState& gs, const SaveFiles& files);
bool save_etc(const GameState& gs, const SaveFiles& files);
bool save_mate(const GameState& gs, const SaveFiles& files);
bool save0_bu(const GameState& gs, const SaveFiles& files);
bool save_gold_bu(const GameState& gs, const SaveFiles& files);
bool save_stage_bu(const GameState& gs, const SaveFiles& files);
bool save_etc_bu(const GameState& gs, const SaveFiles& files);
bool save_mate_bu(const GameState& gs, const SaveFiles& files);

// Writes one file (main or backup) of the state: exactly the keys of its list, whatever
// else the file held before. A file the guard holds is not written (false).
bool save_file(const GameState& gs, const SaveFiles& files, SaveFile file, bool backup);

// The loaders: read "kobbin1", "kobbin", "kobbin2", "kobbin_etc" (google and facebook
// only) and "kobbin_mate" in that order, a missing key reading its new-game value, then
// bring the loaded values into the ranges the game relies on (load_repair.h). What each
// file's read found goes into `report` when one is given; the loaders only read.
void load0(GameState& gs, const SaveFiles& files, LoadReport* report = nullptr);
void load0_bu(GameState& gs, const SaveFiles& files, LoadReport* report = nullptr);

// Judges one read save file: trouble when it could not be read, was too large, or held
// lines (or only lines) that could not be understood.
SaveFileRead judge_read(const IniFile& ini, SaveFile file, bool backup);

}  // namespace vm
