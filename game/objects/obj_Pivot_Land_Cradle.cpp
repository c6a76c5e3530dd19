// The pivot puzzle's landing cradle, with its two side posts, held near level on the arm's right end.
#include "game/kit/Kit.h"
#include "game/objects/CradleBand.h"

VARIABLES(last_rot, parent, player_Damage, rotation_limit, side_l, side_r, start_rot);

EVENT(obj_Pivot_Land_Cradle, Create)
{
    parent = 0;
    last_rot = phy_rotation;
    start_rot = phy_rotation;
    rotation_limit = 5;
    side_l = instance_create(x - 28, y, obj_Anim_Col_Cradle_Side);
    side_r = instance_create(x + 28, y, obj_Anim_Col_Cradle_Side);
    physics_joint_revolute_create(id, side_l, x - 28, y, 0, 0, 1, 0, 0, 0, 0);
    physics_joint_revolute_create(id, side_r, x + 28, y, 0, 0, 1, 0, 0, 0, 0);
    player_Damage = 0;
}

EVENT(obj_Pivot_Land_Cradle, Step) { cradle_band::KeepInBand(); }

EVENT(obj_Pivot_Land_Cradle, Collision, obj_Blockout_Col_Parent) {}
