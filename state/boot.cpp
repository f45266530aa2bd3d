// The boot's file logic.
#include "state/boot.h"

#include "platform/ini_store.h"
#include "platform/log.h"
#include "state/backup.h"

namespace vm {

bool boot_load(GameState& gs, const SaveFiles& files) {
  global1(gs);
  {
    IniFile etc;
    etc.open(files.path(SaveFile::Etc));
    gs.backup_load = etc.read(SaveFiles::section(SaveFile::Etc), save_key("backup_load"), 0);
  }
  if (gs.backup_load == 0) {
    load0(gs, files);
  } else {
    if (backup_complete(files)) {
      load0_bu(gs, files);
      // The main files first: should the game stop before the flag is cleared, the next
      // boot simply restores the same backup again.
      save0(gs, files);
      save_gold(gs, files);
      save_stage(gs, files);
      save_mate(gs, files);
    } else {
      log::error("the backup to restore is missing or damaged; loading the main files");
      load0(gs, files);
    }
    gs.backup_load = 0;
    save_etc(gs, files);
    save_etc_bu(gs, files);
  }
  return gs.stg[1] >= 1;
}

}  // namespace vm
