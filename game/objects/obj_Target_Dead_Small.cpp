// The small round target that stands still, and the small targets' wreck: drawn blue or red for the side
// whose shot marked it.
#include "game/kit/Kit.h"
#include "game/objects/ShootingTarget.h"

VARIABLES(blend_col, my_damage, my_health, sprite_num);

EVENT(obj_Target_Dead_Small, Create)
{
    my_health = 1;
    my_damage = 0;
    blend_col = 16777215;
    sprite_num = 0;
}

EVENT(obj_Target_Dead_Small, Draw) { shooting_target::DrawWreck(); }
