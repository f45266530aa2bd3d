// Save file writers and loaders, driven by the game state's field table.
#include "state/save_files.h"

#include <set>

#include "platform/ini_store.h"
#include "platform/log.h"
#include "state/load_repair.h"

namespace vm {

namespace {

// Moves the game state to and from its ini files by walking the field table, where each field
// names the file it belongs to. Loading reads the files in this order, judges each one for the
// optional report, and repairs the values once all are in. Saving handles one file per call and
// asks the shared guard first, then tells it the result. Reader, writer and judge build their keys
// with the same helpers, so they must change together.
constexpr SaveFile kLoadOrder[] = {SaveFile::Gold, SaveFile::Main, SaveFile::Stage, SaveFile::Etc,
                                   SaveFile::Mate};

void load_file(GameState& gs, const SaveFiles& files, SaveFile file, bool backup, LoadReport* report) {
  IniFile ini;
  ini.open(files.path(file, backup));
  if (report) report->files.push_back(judge_read(ini, file, backup));
  const std::string_view section = SaveFiles::section(file);
  // Stage progress is an array outside the field table, so it has its own loop here, in own_keys,
  // in key_count and in save_file. Stages count from 1, and a missing key reads as 0.
  if (file == SaveFile::Stage)
    for (int n = 1; n <= kStageCount; ++n) gs.stg[static_cast<std::size_t>(n)] = ini.read(section, stage_key(n), 0);
  const auto fields = game_state_fields();
  for (const FieldDef& f : fields) {
    // A field marked as not loaded keeps the value it has in `gs`, although save_file still writes
    // it.
    if (f.file != file || !f.loaded) continue;
    // The level is read before its experience need, so a missing need follows the level.
    const double fallback = f.derived == Derived::ExpCurve ? exp_for_level(gs.kb_lv) : f.load_default;
    gs.*f.member = ini.read(section, save_key(f.name), fallback);
    // Fields that mirror this one take its value as soon as it is read, whichever file they belong
    // to. They get the raw value, before repair_loaded_state runs.
    for (const FieldDef& g : fields)
      if (g.derived == Derived::CopyOnLoad && g.source == f.member) gs.*g.member = gs.*f.member;
  }
  ini.close();
}

void load_all(GameState& gs, const SaveFiles& files, bool backup, LoadReport* report) {
  for (SaveFile file : kLoadOrder) load_file(gs, files, file, backup, report);
  // The repair waits until every file is read, so it sees the complete state and not a mix of
  // loaded and earlier values.
  repair_loaded_state(gs);
}

// The keys of a file's own list.
std::set<std::string> own_keys(SaveFile file) {
  // Fields that are written but not loaded are included; otherwise the game's own files would be
  // reported as holding unknown keys.
  std::set<std::string> keys;
  if (file == SaveFile::Stage)
    for (int n = 1; n <= kStageCount; ++n) keys.insert(stage_key(n));
  for (const FieldDef& f : game_state_fields())
    if (f.file == file) keys.insert(save_key(f.name));
  return keys;
}

}  // namespace

SaveFileRead judge_read(const IniFile& ini, SaveFile file, bool backup) {
  const IniReadReport& r = ini.report();
  SaveFileRead out;
  out.path = ini.path();
  out.file = file;
  out.backup = backup;
  out.empty_file = r.empty_file;
  using Trouble = SaveFileRead::Trouble;
  switch (r.outcome) {
    // A missing file returns before any key is counted and sets neither trouble nor reason, as on
    // a first run.
    case IniReadReport::Outcome::Missing: return out;
    case IniReadReport::Outcome::Unreadable:
      out.trouble = Trouble::Unreadable;
      out.why = r.why;
      return out;
    // Unlike an unreadable file, one that is too large goes on to the key count, so the report
    // also tells how much of it was understood.
    case IniReadReport::Outcome::TooLarge:
      out.trouble = Trouble::Damaged;
      out.why = r.why;
      break;
    case IniReadReport::Outcome::Read: break;
  }
  const std::set<std::string> own = own_keys(file);
  const std::string_view section = SaveFiles::section(file);
  for (const auto& [s, key] : ini.entries()) {
    // Section and key must both match: a known key under another section counts as unknown.
    if (s == section && own.count(key)) ++out.keys_found;
    else ++out.unknown_keys;
  }
  if (out.unknown_keys > 0)
    log::warn(ini.path().string() + " holds " + std::to_string(out.unknown_keys) +
              " key(s) the game does not use; its next write leaves them out");
  // Stops the checks below from replacing the reason already set for a file that is too large.
  if (out.trouble != Trouble::None) return out;
  // The order picks the most telling reason: an empty file also has no keys, and a file without a
  // single known key may have skipped lines too. Unknown keys alone are no trouble as long as one
  // own key was found.
  if (r.empty_file) {
    out.trouble = Trouble::Damaged;
    out.why = "the file is empty";
  } else if (out.keys_found == 0) {
    out.trouble = Trouble::Damaged;
    out.why = "nothing in it could be read";
  } else if (r.skipped_lines > 0) {
    out.trouble = Trouble::Damaged;
    out.why = std::to_string(r.skipped_lines) + (r.skipped_lines == 1 ? " damaged line" : " damaged lines");
  }
  return out;
}

std::filesystem::path SaveFiles::path(SaveFile file, bool backup) const {
  std::string name(section(file));
  // Only the file name gets the suffix. The section inside a backup is the same as in the main
  // file, so one reader serves both.
  if (backup) name += "_bu";
  return m_folder / (name + ".ini");
}

std::string_view SaveFiles::section(SaveFile file) {
  switch (file) {
    case SaveFile::Main: return "kobbin";
    case SaveFile::Gold: return "kobbin1";
    case SaveFile::Stage: return "kobbin2";
    case SaveFile::Etc: return "kobbin_etc";
    case SaveFile::Mate: return "kobbin_mate";
    case SaveFile::None: break;
  }
  return "";
}

std::string save_key(std::string_view field_name) { return "global." + std::string(field_name); }

std::string stage_key(int stage) { return "global.stg[" + std::to_string(stage) + "]"; }

// Must select keys just as save_file does, stage keys plus every field of the file, loaded or not,
// or the count no longer matches what is written.
int key_count(SaveFile file) {
  int n = file == SaveFile::Stage ? kStageCount : 0;
  for (const FieldDef& f : game_state_fields())
    if (f.file == file) ++n;
  return n;
}

bool save_file(const GameState& gs, const SaveFiles& files, SaveFile file, bool backup) {
  const std::filesystem::path path = files.path(file, backup);
  SaveGuard& guard = files.guard();
  // The guard is asked before the file is opened, so a held file stays untouched; the refused
  // write is noted with the guard.
  if (guard.held(path)) {
    guard.note_held_write(path);
    return false;
  }
  IniFile ini;
  // Starts from an empty set of keys instead of reading the old file, which is how keys the game
  // does not use drop out.
  ini.open_new(path);
  const std::string_view section = SaveFiles::section(file);
  if (file == SaveFile::Stage)
    for (int n = 1; n <= kStageCount; ++n) ini.write(section, stage_key(n), gs.stg[static_cast<std::size_t>(n)]);
  for (const FieldDef& f : game_state_fields())
    if (f.file == file) ini.write(section, save_key(f.name), gs.*f.member);
  // The result of close decides success, so it must come before the guard's record; the failure
  // text is fetched only when close failed.
  const bool ok = ini.close();
  guard.record_write(path, ok, ok ? std::string() : last_write_failure());
  return ok;
}

// Each of these writes a single file and reports on that one alone, so a full save takes one call
// per file and can succeed in part.
bool save0(const GameState& gs, const SaveFiles& files) { return save_file(gs, files, SaveFile::Main, false); }
bool save_gold(const GameState& gs, const SaveFiles& files) { return save_file(gs, files, SaveFile::Gold, false); }
bool save_stage(const GameState& gs, const SaveFiles& files) { return save_file(gs, files, SaveFile::Stage, false); }
bool save_etc(const GameState& gs, const SaveFiles& files) { return save_file(gs, files, SaveFile::Etc, false); }
bool save_mate(const GameState& gs, const SaveFiles& files) { return save_file(gs, files, SaveFile::Mate, false); }
bool save0_bu(const GameState& gs, const SaveFiles& files) { return save_file(gs, files, SaveFile::Main, true); }
bool save_gold_bu(const GameState& gs, const SaveFiles& files) { return save_file(gs, files, SaveFile::Gold, true); }
bool save_stage_bu(const GameState& gs, const SaveFiles& files) { return save_file(gs, files, SaveFile::Stage, true); }
bool save_etc_bu(const GameState& gs, const SaveFiles& files) { return save_file(gs, files, SaveFile::Etc, true); }
bool save_mate_bu(const GameState& gs, const SaveFiles& files) { return save_file(gs, files, SaveFile::Mate, true); }

// Main files and backups are never mixed: a damaged main file is not replaced by its twin here,
// and the caller chooses which set to load. Both loaders overwrite the same state.
void load0(GameState& gs, const SaveFiles& files, LoadReport* report) { load_all(gs, files, false, report); }
void load0_bu(GameState& gs, const SaveFiles& files, LoadReport* report) { load_all(gs, files, true, report); }

}  // namespace vm
