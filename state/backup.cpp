// Backup and restore request.
#include "state/backup.h"

#include <cmath>
#include <limits>

#include "platform/ini_store.h"
#include "platform/log.h"

namespace vm {

namespace {

constexpr SaveFile kProgressFiles[] = {SaveFile::Main, SaveFile::Gold, SaveFile::Stage, SaveFile::Mate};

bool file_complete(const SaveFiles& files, SaveFile file) {
  const std::filesystem::path path = files.path(file, true);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  IniFile ini;
  if (!ini.open(path)) return false;
  const std::string_view section = SaveFiles::section(file);
  // NaN marks a missing key, since a real saved value may well be 0. isnan is needed because NaN
  // never equals itself.
  constexpr double kAbsent = std::numeric_limits<double>::quiet_NaN();
  if (file == SaveFile::Stage)
    for (int n = 1; n <= kStageCount; ++n)
      if (std::isnan(ini.read(section, stage_key(n), kAbsent))) return false;
  for (const FieldDef& f : game_state_fields())
    if (f.file == file && std::isnan(ini.read(section, save_key(f.name), kAbsent))) return false;
  return true;
}

}  // namespace

bool write_backup(GameState& gs, const SaveFiles& files) {
  const double old_backup = gs.backup;
  gs.backup = 1;
  bool backed_up = true;
  bool overwrote_any = false;
  for (SaveFile file : kProgressFiles) {
    if (!save_file(gs, files, file, true)) {
      backed_up = false;
      break;
    }
    overwrote_any = true;
  }
  if (!backed_up) {
    // A failure on the third file leaves two new copies beside two older ones, so the flag drops
    // to 0. A failure on the first leaves overwrote_any false, and the earlier flag is kept.
    gs.backup = overwrote_any ? 0 : old_backup;
    log::error("the backup could not be written");
  }
  bool saved = true;
  // The call stands before saved so that && cannot skip it: one failed file does not stop the
  // rest. This runs after a failed backup too.
  for (SaveFile file : kProgressFiles) saved = save_file(gs, files, file, false) && saved;
  return backed_up && saved;
}

bool backup_complete(const SaveFiles& files) {
  for (SaveFile file : kProgressFiles)
    if (!file_complete(files, file)) return false;
  return true;
}

bool request_restore(GameState& gs, const SaveFiles& files) {
  if (gs.backup != 1) return false;
  if (!backup_complete(files)) {
    log::warn("restore refused: the backup files are missing or damaged");
    return false;
  }
  // Only a request: no progress file is touched here, and the flag is taken back if it cannot be
  // saved.
  gs.backup_load = 1;
  if (!save_etc(gs, files)) {
    gs.backup_load = 0;
    return false;
  }
  // The boot reads the flag from the main etc file only; the twin is kept for its content.
  if (!save_etc_bu(gs, files)) log::warn("the restore flag did not reach the backup etc file");
  return true;
}

}  // namespace vm
