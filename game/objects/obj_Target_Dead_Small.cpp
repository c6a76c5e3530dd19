// The small round target that stands still, and the small targets' wreck: drawn blue or red for the side
// whose shot marked it.
#include "game/kit/Kit.h"

VARIABLES(blend_col, my_damage, my_health, sprite_num);

EVENT(obj_Target_Dead_Small, Create)
{
    my_health = 1;
    my_damage = 0;
    blend_col = 16777215;
    sprite_num = 0;
}

EVENT(obj_Target_Dead_Small, Draw)
{
    if (sprite_num == 1) sprite_index = spr_Target_DeadBlue_Small;
    if (sprite_num == 2) sprite_index = spr_Target_DeadRed_Small;
    draw_self();
}
