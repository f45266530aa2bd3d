// The save files' notices.
#include "state/save_notices.h"

#include "game/screens.h"
#include "platform/log.h"
#include "platform/world.h"
#include "state/backup.h"
#include "state/game_access.h"

namespace vm {

namespace {

// Position of "Restore backup" in the button list that report_load_trouble passes to ask; the two
// must change together.
constexpr int kRestoreButton = 0;

std::string name_of(const std::filesystem::path& p) { return p.filename().string(); }

// Relies on protect_troubled_files having run on the report, since `held` starts false. True for
// an unreadable file and for a damaged one whose copy failed.
bool any_held(const LoadReport& report) {
  for (const SaveFileRead& f : report.files)
    if (f.held) return true;
  return false;
}

}  // namespace

// Gives one entry per troubled file in reading order, joined by "##", and an empty string when no
// file had trouble.
std::string load_trouble_text(const LoadReport& report) {
  std::string text;
  auto add = [&](const std::string& line) { text += (text.empty() ? "" : "##") + line; };
  for (const SaveFileRead& f : report.files) {
    const std::string name = name_of(f.path);
    const bool nothing = f.keys_found == 0;
    if (f.trouble == SaveFileRead::Trouble::Unreadable) {
      add(name + " could not be read (" + f.why + ").#It is kept as it is: nothing is saved#into it this time.");
    } else if (f.trouble == SaveFileRead::Trouble::Damaged) {
      const std::string found = nothing ? ": nothing in it could be read." : " (" + f.why + ").";
      if (f.empty_file) {
        add(name + " was empty: its values start anew.");
      } else if (f.held) {
        add(name + " is damaged" + found + "#No copy of it could be kept, so it is kept as it is:#nothing is saved into it this time.");
      } else {
        // Dereferencing `set_aside` depends on the branch order: protect_troubled_files gives a
        // damaged file either a copy or a hold, except an empty one, which gets neither and is
        // caught first.
        add(name + " was damaged" + found + (nothing ? "" : "#What could be read is loaded.") +
            "#The file as it was is kept as#" + name_of(*f.set_aside) + ".");
      }
    }
  }
  return text;
}

std::string save_failing_text(const std::string& file, const std::string& why) {
  return "Saving failed: " + file + " could not be written" + (why.empty() ? "." : "#(" + why + ").") +
         "#Your progress is not safe yet; the game keeps trying.";
}

std::string save_working_text() { return "Saving works again: your progress is safe."; }

void report_load_trouble(World& w, const LoadReport& report) {
  if (!report.any_trouble() || !w.has_services()) return;
  NoticeBoard& board = w.services().notices();
  const std::string text = load_trouble_text(report);
  // A complete backup is offered for any trouble, even a single empty file, so this test comes
  // before the one for held files.
  if (backup_complete(save_files(w))) {
    board.ask(text + "##A backup of your progress is there.#Restore it?", {"Restore backup", "Keep playing"}, 1,
              [](World& world, int button) {
                if (button == kRestoreButton) restore_backup_now(world);
              });
  } else if (any_held(report)) {
    board.ask(text, {"OK"}, 0, nullptr);
  } else {
    board.post(text);
  }
}

void connect_save_notices(World& w) {
  if (!w.has_services()) return;
  NoticeBoard* board = &w.services().notices();
  // The listener keeps a bare pointer to the board, so the board must outlive its use by the
  // guard. record_write calls it only when the failing state flips, so repeated failures post one
  // notice.
  save_files(w).guard().set_listener([board](SaveGuard::Health health, const std::string& file, const std::string& why) {
    board->post(health == SaveGuard::Health::Failing ? save_failing_text(file, why) : save_working_text());
  });
}

void restore_backup_now(World& w) {
  GameState& gs = game_state(w);
  const SaveFiles& files = save_files(w);
  // Checked again because the answer can come well after the question was put.
  if (!backup_complete(files)) {
    w.services().notices().post("The backup could not be read: nothing was changed.");
    return;
  }
  // The player chose the backup over what is in the main files, held ones included.
  files.guard().release_all();
  // Raised before save_etc and lowered again if that fails, so a failed start leaves no restore
  // pending in the game state.
  gs.backup_load = 1;
  if (!save_etc(w)) {
    gs.backup_load = 0;
    log::error("the restore could not be started");
    return;
  }
  w.open_screen(kPrologueScreen);
}

}  // namespace vm
