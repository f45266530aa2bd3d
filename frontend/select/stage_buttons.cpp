/*
 * Turns a touch on a stage button into either a battle or a refusal. The stage is worked out from
 * the current face each time it is asked for and is stored nowhere in the button, so changing the
 * face changes the target; act() then looks for a lock face, tests whether the stage is open and
 * hands over to start_stage. Since each chapter has its own type, a compile-time table of makers
 * leads from a run-time chapter number to the right one.
 */
#include "frontend/select/stage_buttons.h"

#include <utility>

#include "game/sounds.h"
#include "frontend/select/select_pictures.h"
#include "frontend/select/stage_no_enter.h"
#include "game/screens.h"
#include "platform/picture_book.h"
#include "platform/world.h"
#include "state/game_access.h"

namespace vm {

namespace {

using Maker = StageButton* (*)(World&, double, double);

template <int C>
StageButton* make_chapter_button(World& w, double x, double y) {
  return w.create<ChapterBtn<C>>(x, y);
}

// Index 0 to 34 becomes chapter 1 to 35, so kMakers[6] makes chapter 7's button.
template <std::size_t... I>
constexpr std::array<Maker, sizeof...(I)> makers(std::index_sequence<I...>) {
  return {&make_chapter_button<static_cast<int>(I) + 1>...};
}

constexpr std::array<Maker, 35> kMakers = makers(std::make_index_sequence<35>());

bool is_lock_face(const StageButton& b) { return b.stage() == 0; }

}  // namespace

StageButton* create_chapter_button(World& world, int chapter, double x, double y) {
  if (chapter < 1 || chapter > 35) return nullptr;
  return kMakers[static_cast<std::size_t>(chapter - 1)](world, x, y);
}

void start_stage(World& world, int stage) {
  world.open_screen(battle_screen_of_stage(stage));
  game_state(world).stage_name = stage;
  play_sound(world, snd::kStart);
}

// ---- StageButton ----

void StageButton::on_create() {
  picture = &PictureBook::game().get(select_pic::kStageButton);
  set_face(0);
}

// Chapter 3 with face 4 or 14 gives 10 * 2 + 4 + 1 = 25. The lock face is tested first, or its
// number would yield a stage too.
int StageButton::stage() const {
  int f = frame_index();
  if (f == select_pic::kLockFace) return 0;
  return 10 * (chapter() - 1) + f % 10 + 1;
}

bool StageButton::open() const {
  int s = stage();
  if (s < 1) return false;
  return s == 1 || game_state(*this).stg[static_cast<std::size_t>(s - 1)] > 0;
}

void StageButton::act() {
  if (is_lock_face(*this)) {
    world().create<StageNoEnter>(x, y);
    play_sound(world(), snd::kRefusal);
    return;
  }
  if (open()) start_stage(world(), stage());
}

// ---- StageBoss ----

void StageBoss::on_create() {
  picture = &PictureBook::game().get(select_pic::kBossButton);
  set_face(select_pic::kBossLockFace);
}

int StageBoss::stage() const {
  int c = frame_index();
  return c >= 1 && c <= 35 ? 10 * c : 0;
}

// ---- StageBossc ----

void StageBossc::on_create() {
  picture = &PictureBook::game().get(select_pic::kBossCleared);
  anim_speed = 0;
}

}  // namespace vm
