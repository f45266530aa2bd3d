// The painting toolkit that picture painters share, so every picture of the game has the
// same look: emoji figures with a dark outline and a plate in their kind's colour, poses
// made from one glyph, ground shadows, bevelled button plates, teal panels and outlined
// labels. Everything draws through Draw, so it works in a painter and on the canvas alike.
#pragma once

#include <string_view>

#include "platform/color.h"
#include "platform/draw.h"
#include "platform/geometry.h"

namespace vm {

class PictureBook;
struct PictureDef;

namespace paint {

// `c` darkened towards black (factor below 1) or lightened towards white (above 1, where
// 2 is white); alpha kept.
Color shade(Color c, double factor);
// Channel-wise product, the way a tint colours a picture.
Color multiply(Color a, Color b);

// Poses without drawn frames: one glyph moved, stretched, turned, tinted per frame.
//   Idle   a slow breathe;
//   Walk   a sway each frame and a bob every other one;
//   Attack a melee strike: a lunge towards `facing`, stretched along it, with speed lines on
//          its flanks and an impact flash at its front;
//   Shoot  a ranged strike: a recoil away from `facing`, squashed against it, with a muzzle
//          flash at its front in the style's accent colour and a puff of smoke;
//   Hurt   the hurt and dying look: frame 0 knocked back against `facing` in a red tint,
//          frame 1 fallen over, faded and sinking.
enum class PoseKind { Idle, Walk, Attack, Shoot, Hurt };

struct Pose {
  PoseKind kind = PoseKind::Idle;
  int frame = 0;   // the frame being painted
  int frames = 1;  // frames of the animation
  // The way an attack lunges or a shot leaves; down the field (where monsters go) unless told.
  double facing_x = 0, facing_y = 1;
};

// What a pose does to the figure in one frame. Offsets are fractions of the figure's
// height; scales multiply its width and height about its feet; the angle turns it about its
// feet.
struct PoseShape {
  double dx = 0, dy = 0;
  double sx = 1, sy = 1;
  double angle = 0;  // degrees counter-clockwise
  Color tint = kWhite;
  double alpha = 1;    // the figure's opacity: a dying figure fades
  double flash = 0;    // 0 to 1: the impact flash (Attack) or muzzle flash (Shoot) at its front
  double streaks = 0;  // 0 to 1: speed lines along its flanks
  double fx = 0, fy = 1;  // the front: the facing as a unit vector
};
// The pose's shape in one frame; an attack or shot is strongest mid-animation and full on a
// single held frame.
PoseShape pose_shape(const Pose& pose);

struct FigureStyle {
  std::optional<Color> plate;  // a disc in the kind's colour behind the body
  double plate_alpha = 0.45;
  Color tint = kWhite;         // tells apart kinds that share a glyph
  bool mirror = false;
  std::string_view mark;  // a small glyph at the top right: crown, horns, shield ...
  Color accent = {255, 220, 90, 255};  // the muzzle flash of a shot
  bool front_flash = true;  // false where a weapon picture of its own shows the shot
};

// Where emoji_figure puts a figure in `box` in a pose: its height, the point of its feet, the
// middle of its body (where the plate goes) and the pose's shape. Painters place what a
// figure carries or wears by it.
struct FigurePlace {
  double size = 0;
  Point feet, centre;
  PoseShape shape;
  // A point of the upright figure, (ox, oy) figure heights from its feet (oy < 0 is up),
  // where the pose has moved and turned it.
  Point at(double ox, double oy) const;
};
FigurePlace figure_place(const Rect& box, const Pose& pose = {});

// An emoji glyph standing on the bottom of `box` (frame pixels), as large as the box lets
// it be, with its dark outline, in the given pose and style.
void emoji_figure(Draw& d, std::string_view glyph, const Rect& box, const Pose& pose = {},
                  const FigureStyle& style = {});

// The glyph with its dark outline as a picture (one frame, origin at the middle of its
// bottom edge, 128 px glyph). Made once per glyph and kept for the program's life.
const PictureDef& outlined_glyph(std::string_view glyph);

// A soft dark ellipse on the ground, w x h, centred at (cx, cy).
void shadow(Draw& d, double cx, double cy, double w, double h, double alpha = 1);

// A rounded button plate with a bevel: lighter top edge, darker bottom, a gloss. Pressed:
// the darker tint and a flat bevel (the shrink is the caller's scale). An optional label
// (headline font, outlined) and an optional icon glyph, side by side when both are given.
void button_plate(Draw& d, const Rect& r, Color colour, bool pressed, std::string_view label = {},
                  std::string_view icon = {});

// A square button of a panel: the plate of button_plate with its icon in the upper part and a
// short caption (headline font, outlined) along its lower edge.
void captioned_button(Draw& d, const Rect& r, Color colour, bool pressed, std::string_view icon,
                      std::string_view caption);

// A panel or dialog board: a rounded rectangle in `fill` with a thin lighter border.
void panel(Draw& d, const Rect& r, Color fill);

// The style of an outlined label (text over pictures reads on any background).
TextStyle label_style(FontRole font, Color colour = kWhite, HAlign h = HAlign::Center,
                      VAlign v = VAlign::Middle);
void label(Draw& d, double x, double y, std::string_view text, FontRole font, Color colour = kWhite,
           HAlign h = HAlign::Center, VAlign v = VAlign::Middle);

// Adds the shared "shadow" picture: one 100 x 100 frame holding a flat soft ellipse the
// frame's width across, origin at the centre, so a shadow under a thing w pixels wide is
// this picture at scale w / 100.
const PictureDef& add_shadow_picture(PictureBook& book);

}  // namespace paint
}  // namespace vm
