// The wheel arm: a piston-driven arm that carries a large bucket wheel on its attach point and raises and
// lowers it, resting a random 200 to 400 steps after every move.
#include "game/kit/Kit.h"
#include "game/objects/SkeletonMachine.h"

// Alarm 0 only flips the wanted state; Animation_End reads it and picks the next animation, and a
// finished move sets the alarm again. Animation_Update keeps the collision pieces, wheel and tweak
// circle on the bones.
VARIABLES(CAN_DELETE, STATE_UP, a, bone_col, bone_map, bone_name, finished_anim, tweak, wheel);
SCRIPTS(draw_shadow);

FILE_LOCAL_BEGIN
using namespace skeleton_machine;
FILE_LOCAL_END;

EVENT(obj_Wheel_Arm, Create)
{
    STATE_UP = 0;
    skeleton_animation_set("Piston_Down_Idle");
    bone_map = ds_map_create();
    bone_col[0] = instance_create(x, y, obj_Anim_Door_Col_Large);
    bone_col[1] = instance_create(x, y, obj_Anim_Door_Col_Large);
    wheel = instance_create(x, y, obj_Wheel_Large);
    tweak = instance_create(x, y, obj_pf_tweak_circle);
    of(tweak)[CAN_DELETE] = 0;
    bone_name[0] = "Arm";
    bone_name[1] = "Piston";
    alarm[0] = 100;
}

EVENT(obj_Wheel_Arm, Destroy) { ds_map_destroy(bone_map); }

// Nothing moves yet: the current animation plays to its end before the new state counts.
EVENT(obj_Wheel_Arm, Alarm, 0) { STATE_UP = STATE_UP > 0.5 ? 0 : 1; }

EVENT(obj_Wheel_Arm, Step) { PauseFreeze(); }

EVENT(obj_Wheel_Arm, Animation_Update)
{
    for (a = 0; a < 2; a += 1) FollowBone(bone_name[a].String().c_str(), bone_col[a]);
    // One map serves every bone read, so it is emptied before the attach point is read.
    ds_map_clear(bone_map);
    skeleton_bone_state_get("Attach_Point", bone_map);
    Value px = x + ds_map_find_value(bone_map, "worldX");
    Value py = y + ds_map_find_value(bone_map, "worldY");
    of(wheel)[phy_position_x] = px;
    of(wheel)[phy_position_y] = py;
    of(tweak)[x] = px;
    of(tweak)[y] = py;
}

EVENT(obj_Wheel_Arm, Animation_End)
{
    finished_anim = skeleton_animation_get();
    bool up = STATE_UP > 0.5;
    // With STATE_UP turned to 1 during Piston_Down_Idle, its end starts Piston_Up, whose end leads
    // to Piston_Up_Idle until the state flips back.
    if (finished_anim == "Piston_Down_Idle" || finished_anim == "Piston_Down")
        skeleton_animation_set(up ? "Piston_Up" : "Piston_Down_Idle");
    else if (finished_anim == "Piston_Up_Idle" || finished_anim == "Piston_Up")
        skeleton_animation_set(up ? "Piston_Up_Idle" : "Piston_Down");
    // Only a finished move sets the alarm; if the idle loops did too, each repeat would restart
    // the wait.
    if (finished_anim == "Piston_Down" || finished_anim == "Piston_Up") alarm[0] = 200 + irandom(200);
}

EVENT(obj_Wheel_Arm, Draw) { DrawWithShadow(); }
