#include "state/game_access.h"

#include <memory>

#include "platform/sound_book.h"
#include "state/message.h"
#include "state/messages.h"

namespace vm {

namespace {
struct SaveFilesHolder {
  std::unique_ptr<SaveFiles> files;
};
}  // namespace

const SaveFiles& save_files(World& w) {
  SaveFilesHolder& h = w.attachment<SaveFilesHolder>();
  if (!h.files) h.files = std::make_unique<SaveFiles>(w.services().save_dir());
  return *h.files;
}

bool save0(World& w) { return vm::save0(game_state(w), save_files(w)); }
bool save_gold(World& w) { return vm::save_gold(game_state(w), save_files(w)); }
bool save_stage(World& w) { return vm::save_stage(game_state(w), save_files(w)); }
bool save_etc(World& w) { return vm::save_etc(game_state(w), save_files(w)); }
bool save_mate(World& w) { return vm::save_mate(game_state(w), save_files(w)); }

void show_message(World& w, int number) {
  game_state(w).message = number;
  w.create<Message>(kNoticeX, 0);
}

void play_sound(World& w, std::string_view name, bool loop) {
  if (!w.has_services()) return;
  // The sound switch silences effects only; tunes follow the music switch alone.
  if (game_state(w).sound == 0) {
    const SoundDef* def = SoundBook::game().find(name);
    if (!def || !def->music) return;
  }
  w.services().audio().play(name, loop);
}

}  // namespace vm
