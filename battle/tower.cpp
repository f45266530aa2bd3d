// The tower (see tower.h).
#include "battle/tower.h"

#include "battle/target_choice.h"
#include "battle/tower_bullet.h"
#include "state/game_access.h"

namespace vm {

void Tower::on_create() {
  x = kX;
  y = kY;
  show("tower", 0);
  frame = 0;
}

void Tower::on_update() {
  GameState& gs = game_state(*this);
  step += 1;
  if (m_start.due(step, gs.tower_apd)) gs.atk_tower = 1;
  if (gs.atk_tower != 1) return;
  std::optional<double> dir = tower_target(world());
  // No target leaves the flag at 1, so the tower tries again on the next frame.
  if (!dir) return;
  TowerBullet* shot = world().create<TowerBullet>(kX, kY - 30);
  shot->speed = TowerBullet::kSpeed;
  shot->direction = *dir;
  double d = *dir;
  // Every shot in flight is drawn at the new angle, while its `direction` keeps its own course.
  world().each<TowerBullet>([d](TowerBullet& b) { b.angle = d; });
  frame = 1;
  // Cleared only after a shot; timer 0 raises it again.
  gs.atk_tower = 0;
  set_timer(0, period_frames(gs.tower_apd));
  set_timer(1, kPoseFrames);
}

void Tower::on_timer(int n) {
  if (n == 0) game_state(*this).atk_tower = 1;
  if (n == 1) frame = 0;
}

}  // namespace vm
