/*
 * Ties the state layer to one world: its functions fetch the world's record and save files and
 * hand both to the writers that do the work. The save files are built on first request and kept as
 * an attachment, so callers share one guard, and that guard's loaded mark decides whether a quit
 * may write.
 */
#include "state/game_access.h"

#include <memory>

#include "platform/log.h"
#include "platform/sound_book.h"
#include "state/message.h"
#include "state/messages.h"
#include "state/save_notices.h"

namespace vm {

namespace {
struct SaveFilesHolder {
  std::unique_ptr<SaveFiles> files;
};
}  // namespace

const SaveFiles& save_files(World& w) {
  SaveFilesHolder& h = w.attachment<SaveFilesHolder>();
  if (!h.files) {
    h.files = std::make_unique<SaveFiles>(w.services().save_dir());
    // Runs only on the call that builds the files, so the notices are connected once per world.
    connect_save_notices(w);
  }
  return *h.files;
}

bool save0(World& w) { return vm::save0(game_state(w), save_files(w)); }
bool save_gold(World& w) { return vm::save_gold(game_state(w), save_files(w)); }
bool save_stage(World& w) { return vm::save_stage(game_state(w), save_files(w)); }
bool save_etc(World& w) { return vm::save_etc(game_state(w), save_files(w)); }
bool save_mate(World& w) { return vm::save_mate(game_state(w), save_files(w)); }

void save_progress_files(World& w) {
  const bool won = game_state(w).clear == 1;
  if (won) save_stage(w);
  save0(w);
  save_gold(w);
  if (!won) save_stage(w);
  save_mate(w);
}

void save_on_quit(World& w) {
  if (!save_files(w).guard().loaded()) {
    log::info("closing before the save files were loaded: nothing to save");
    return;
  }
  save_progress_files(w);
}

void show_message(World& w, int number) {
  game_state(w).message = number;
  w.create<Message>(kNoticeX, 0);
}

void play_sound(World& w, std::string_view name, bool loop) {
  if (!w.has_services()) return;
  // The sound switch silences effects only; tunes follow the music switch alone.
  if (game_state(w).sound == 0) {
    const SoundDef* def = SoundBook::game().find(name);
    // A name missing from the book counts as an effect here and stays silent too.
    if (!def || !def->music) return;
  }
  w.services().audio().play(name, loop);
}

}  // namespace vm
