// The boot's file logic.
#include "state/boot.h"

#include "platform/ini_store.h"
#include "platform/log.h"
#include "state/backup.h"

namespace vm {

void guarded_load0(GameState& gs, const SaveFiles& files, LoadReport* report) {
  LoadReport own;
  LoadReport& found = report ? *report : own;
  found.files.clear();
  files.guard().release_all();
  load0(gs, files, &found);
  protect_troubled_files(found, files.guard());
  files.guard().set_loaded();
}

bool boot_load(GameState& gs, const SaveFiles& files, LoadReport* report) {
  LoadReport own;
  LoadReport& found = report ? *report : own;
  found.files.clear();
  // What an earlier boot of this run held is judged again by this one's reads; a restore
  // (the player's choice) writes the main files whatever they were.
  files.guard().release_all();
  global1(gs);
  {
    IniFile etc;
    etc.open(files.path(SaveFile::Etc));
    gs.backup_load = etc.read(SaveFiles::section(SaveFile::Etc), save_key("backup_load"), 0);
  }
  if (gs.backup_load == 0) {
    load0(gs, files, &found);
    protect_troubled_files(found, files.guard());
  } else {
    if (backup_complete(files)) {
      load0_bu(gs, files, &found);
      protect_troubled_files(found, files.guard());
      // The main files first: should the game stop before the flag is cleared, the next
      // boot simply restores the same backup again.
      save0(gs, files);
      save_gold(gs, files);
      save_stage(gs, files);
      save_mate(gs, files);
    } else {
      log::error("the backup to restore is missing or damaged; loading the main files");
      load0(gs, files, &found);
      protect_troubled_files(found, files.guard());
    }
    gs.backup_load = 0;
    save_etc(gs, files);
    save_etc_bu(gs, files);
  }
  files.guard().set_loaded();
  return gs.stg[1] >= 1;
}

}  // namespace vm
