// The switched barrier: two bars on the bones "B1" and "T1"; the on signal switches it off, the off signal
// on, each at the end of the running animation.
#include "game/kit/Kit.h"
#include "game/objects/SkeletonMachine.h"

VARIABLES(STATE, bone_map, col_Bottom, col_Top, hit, my_health, player_Damage);

FILE_LOCAL_BEGIN
using namespace skeleton_machine;
FILE_LOCAL_END;

EVENT(obj_Barrier, Create)
{
    player_Damage = 1;
    my_health = 0;
    hit = 0;
    STATE = 1;
    skeleton_animation_set("on");
    bone_map = ds_map_create();
    col_Bottom = instance_create(x, y, obj_Anim_Col_Door_Long);
    col_Top = instance_create(x, y, obj_Anim_Col_Door_Long);
}

EVENT(obj_Barrier, Alarm, 10) { STATE = 0; }
EVENT(obj_Barrier, Alarm, 9) { STATE = 1; }

EVENT(obj_Barrier, Animation_Update)
{
    FollowBone("B1", col_Bottom);
    FollowBone("T1", col_Top);
}

EVENT(obj_Barrier, Animation_End)
{
    Value ended = skeleton_animation_get();
    bool off = STATE == 0, on = STATE == 1;
    if (ended == "on" || ended == "turn_on") {
        if (off) skeleton_animation_set("turn_off");
        if (on) skeleton_animation_set("on");
    } else if (ended == "off" || ended == "turn_off") {
        if (off) skeleton_animation_set("off");
        if (on) skeleton_animation_set("turn_on");
    }
}
