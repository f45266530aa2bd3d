// The shared ground shadow under the hero, monsters, allies, traps, the portal and its
// Quorllings: the "shadow" picture at the entity's x and at its y plus its picture's
// vertical origin offset less `lift`, scaled to the drawn picture (width / 100 across,
// height / 100 down), at opacity `opacity`.
#pragma once

namespace vm {

class Draw;
class Entity;

void draw_ground_shadow(Draw& draw, const Entity& e, double lift, double opacity);

}  // namespace vm
