// The machine hammer: its "strike" swings an arm with a hammer head, and a piece on each follows the
// swing; a negative x scale mirrors it and its pieces.
#include "game/kit/Kit.h"
#include "game/objects/SkeletonMachine.h"

VARIABLES(bone_map, col_arm, col_head, player_Damage);

FILE_LOCAL_BEGIN
using namespace skeleton_machine;
FILE_LOCAL_END;

EVENT(obj_Machine_Hammer, Create)
{
    bone_map = ds_map_create();
    col_head = instance_create(x, y, obj_Anim_Col_Head);
    col_arm = instance_create(x, y, obj_Anim_Col_Arm);
    skeleton_animation_set("strike");
    player_Damage = 1;
}

EVENT(obj_Machine_Hammer, Step) { PauseFreeze(); }

// The rotation is kept from the first bone to the second, so an x scale of 0 leaves both at 0.
EVENT(obj_Machine_Hammer, Animation_Update)
{
    Value turn = 0;
    auto place = [&](const char* bone, const Value& piece) {
        ds_map_clear(bone_map);
        skeleton_bone_state_get(bone, bone_map);
        Value px = x + ds_map_find_value(bone_map, "worldX");
        Value py = y + ds_map_find_value(bone_map, "worldY");
        if (image_xscale > 0) turn = 360 - ds_map_find_value(bone_map, "worldAngle");
        if (image_xscale < 0) turn = 180 + ds_map_find_value(bone_map, "worldAngle");
        of(piece)[phy_position_x] = px;
        of(piece)[phy_position_y] = py;
        of(piece)[phy_rotation] = turn;
    };
    place("hammer_mid", col_head);
    place("arm", col_arm);
}

EVENT(obj_Machine_Hammer, Destroy) { ds_map_destroy(bone_map); }
