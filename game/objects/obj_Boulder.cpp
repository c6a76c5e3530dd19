// The boulder (and the drop rocks, its children): a loose rock that hurts the enemies and the ship it
// strikes, at every physics step of the contact.
#include "game/kit/Kit.h"

VARIABLES(damage, my_damage);

EVENT(obj_Boulder, Collision, obj_Ai_Col_Parent) { other.my_damage += 3; }

EVENT(obj_Boulder, Collision, obj_Player) { other.damage += 1; }

// Hit points take nothing from rocks; these only make the bodies collide.
EVENT(obj_Boulder, Collision, obj_Hit_Point_Parent) {}
EVENT(obj_Boulder, Collision, obj_Anim_Col_Parent) {}
EVENT(obj_Boulder, Collision, obj_Blockout_Col_Parent) {}
