// The armoured round target's wreck: drawn with the mark of the side whose shot marked it, as the small
// targets' wreck is.
#include "game/kit/Kit.h"
#include "game/objects/ShootingTarget.h"

VARIABLES(sprite_num);

// The mark starts clear, as the small wreck's does; the target hands its own over once the wreck is made.
EVENT(obj_Target_Armoured_Dead, Create) { sprite_num = 0; }

EVENT(obj_Target_Armoured_Dead, Draw) { shooting_target::DrawWreck(); }
