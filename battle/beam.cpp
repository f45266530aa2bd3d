// The Beam skill: lane picker, launcher, column and flash (see beam.h, beam1.h).
#include "battle/beam.h"

#include "battle/beam1.h"
#include "battle/hero_voice.h"
#include "battle/skill_buttons.h"
#include "platform/draw.h"
#include "platform/paint_kit.h"
#include "platform/picture_book.h"
#include "state/game_access.h"

namespace vm {

// Cancel bands are tested first, which leaves dead strips between them and the lanes (y 140 gives
// -2). Lane edges count as inside, and the 10 px gaps between lanes pick nothing: x 180 is lane 0,
// x 185 gives -2, x 190 is lane 1.
int beam_lane_at(double x, double y) {
  if (y <= BeamTouch::kCancelAbove || y >= BeamTouch::kCancelBelow) return -1;
  if (y < BeamTouch::kLaneTop || y > BeamTouch::kLaneBottom) return -2;
  for (int i = 0; i < 4; ++i) {
    double left = BeamTouch::kLaneLeft[i];
    if (x >= left && x <= left + BeamTouch::kLaneWidth) return i;
  }
  return -2;
}

void BeamTouch::on_create() {
  show("touch_area", 0);
  x = 0;
  y = 0;
  xscale = 72;
  yscale = 128;
}

void BeamTouch::on_press(double px, double py) {
  GameState& gs = game_state(*this);
  int lane = beam_lane_at(px, py);
  if (lane >= 0) {
    gs.beam -= 1;
    world().create<Beam>(kLaneX[lane], Beam::kY);
    destroy();
  } else if (lane == -1) {
    // Only a cancel clears running here; after a lane press the launcher clears it when it ends.
    world().write(&MaterialBeam::running, 0.0);
    destroy();
  }
  save_mate(world());
}

void BeamTouch::on_draw(Draw& draw) {
  const PictureDef& mark = PictureBook::game().get("beam_lane");
  for (double left : kLaneLeft) draw.sprite(mark, 0, left, kLaneTop, 17, 77, 0, kWhite, 0.1);
  paint::label(draw, 360, 800, "Please specify the launch location", FontRole::Headline,
               {255, 0, 0, 255});
}

void Beam::on_create() {
  show("beam", 0);
  xscale = yscale = 7;
  play_sound(world(), snd::kBeam);
}

void Beam::on_update() {
  angle -= 30;
  step += 1;
  // step rises by one per update, so each equality test passes exactly once.
  if (step == kColumnAt) {
    world().create<Beam1>(x, y);
    xscale = yscale = 8;
    alpha -= 0.3;
  }
  if (step == kFlashAt) world().create<BeamEff>(x, y);
  if (step >= kEndAt) {
    world().write(&MaterialBeam::running, 0.0);
    destroy();
    // The column has no end of its own; it stands until the launcher removes it here, 25 updates
    // after creating it.
    world().each<Beam1>([](Beam1& b) { b.destroy(); });
  }
}

void Beam1::on_create() {
  show("beam1", 0);
  xscale = 2;
  yscale = 7;
}

void Beam1::on_update() {
  // The width is tested before it grows, so the last step may carry it past kWidth, by less than
  // 3.
  if (xscale < kWidth) xscale += 3;
}

// The flash climbs 30 px per update and lasts as long as its animation, independent of the
// launcher's end.
void BeamEff::on_create() {
  show("beam_eff", 0.05);
  xscale = 3;
  yscale = 4;
  alpha = 0.5;
  direction = 90;
  speed = 30;
}

}  // namespace vm
