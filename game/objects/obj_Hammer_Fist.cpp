// The hammer fist: a fist on an arm that strikes and holds for one second, rises for one, for ever,
// throwing a spray of dirt from the fist at every strike.
#include "game/kit/Kit.h"
#include "game/objects/OwnedHandles.h"
#include "game/objects/SkeletonMachine.h"

// Runs the arm as a state machine: the alarms set STATE and Animation_End picks the next clip from
// it, so a change waits for the running clip to finish. The cycle is idle, strike, down while
// held, return. Animation_Update passes three collision instances to their bones, and the end of a
// strike raises PARTICLES_ON for Step to throw the dirt.
VARIABLES(PARTICLES_ON, STATE, a, arm_speed, bone_col, bone_map, bone_name, finished_anim, parsys_above,
          part_Dirt_Bit, part_Dirt_Bit2, part_x, part_y, pemitt, player_Damage, s_emit);
SCRIPTS(draw_shadow);

FILE_LOCAL_BEGIN
using namespace skeleton_machine;
FILE_LOCAL_END;

EVENT(obj_Hammer_Fist, Create)
{
    STATE = 0;
    skeleton_animation_set("idle");
    // The number of steps in one second: at a room speed of 60, alarm 0 changes STATE every 60
    // steps.
    arm_speed = room_speed * 1;
    alarm[0] = arm_speed;
    bone_map = ds_map_create();
    bone_col[0] = instance_create(x, y, obj_Anim_Col_Hammer_Arm);
    bone_col[1] = instance_create(x, y, obj_Anim_Col_Hammer_Fist);
    bone_col[2] = instance_create(x, y, obj_Anim_Col_Arm_Top);
    // Names pair with bone_col by index, so both lists must keep the same order.
    bone_name[0] = "Arm";
    bone_name[1] = "Fist";
    bone_name[2] = "Arm_Top";
    pemitt = part_emitter_create(global.parsys_above);
    PARTICLES_ON = 0;
    part_x = 0;
    part_y = 0;
    player_Damage = 1;
    SetUpEmitter(300, 0.4, 1);
}

EVENT(obj_Hammer_Fist, Step)
{
    PauseFreeze();
    if (PARTICLES_ON > 0.5) {
        ds_map_clear(bone_map);
        skeleton_bone_state_get("point", bone_map);
        part_x = x + ds_map_find_value(bone_map, "worldX");
        part_y = y + ds_map_find_value(bone_map, "worldY");
        // The particle types are global, so their direction is set again before each burst. At
        // angle 0 the first fans over 40 to 140 degrees and the second over 65 to 115, both
        // centred on straight up.
        part_type_direction(global.part_Dirt_Bit, image_angle + 40, image_angle + 140, 0, 0);
        part_type_direction(global.part_Dirt_Bit2, image_angle + 65, image_angle + 115, 0, 0);
        part_emitter_region(global.parsys_above, pemitt, part_x, part_x, part_y, part_y, 1, 0);
        part_emitter_burst(global.parsys_above, pemitt, global.part_Dirt_Bit, 15);
        part_emitter_region(global.parsys_above, pemitt, part_x, part_x, part_y, part_y, 1, 0);
        part_emitter_burst(global.parsys_above, pemitt, global.part_Dirt_Bit2, 3);
        // Lowered after one burst, or the dirt would fly on every step.
        PARTICLES_ON = 0;
    }
}

EVENT(obj_Hammer_Fist, Alarm, 0)
{
    alarm[0] = arm_speed;
    // Both 0 and 2 lead to 1, so a STATE 2 still waiting for its clip to end gives way to a
    // strike.
    if (STATE == 1)
        STATE = 0;
    else
        STATE = 1;
}

EVENT(obj_Hammer_Fist, Alarm, 9) { STATE = 2; }

EVENT(obj_Hammer_Fist, Animation_Update)
{
    for (a = 0; a < 3; a += 1) FollowBone(bone_name[a].String().c_str(), bone_col[a]);
}

EVENT(obj_Hammer_Fist, Animation_End)
{
    finished_anim = skeleton_animation_get();
    if (finished_anim == "idle" || finished_anim == "rise" || finished_anim == "return") {
        if (STATE == 0) skeleton_animation_set("idle");
        if (STATE == 1) skeleton_animation_set("strike");
        // Tested last because it sets STATE to 0: placed before the idle test, it would have
        // "rise" replaced at once.
        if (STATE == 2) {
            skeleton_animation_set("rise");
            STATE = 0;
        }
    } else if (finished_anim == "strike") {
        if (STATE == 1) skeleton_animation_set("down");
        if (STATE == 0) skeleton_animation_set("return");
        // STATE stays 2 here, so "return" plays first and its end then starts "rise".
        if (STATE == 2) skeleton_animation_set("return");
        PARTICLES_ON = 1;
    } else if (finished_anim == "down") {
        // Started again at each end, which holds the fist down until STATE changes.
        if (STATE == 1) skeleton_animation_set("down");
        if (STATE == 0) skeleton_animation_set("return");
        if (STATE == 2) skeleton_animation_set("return");
    }
}

EVENT(obj_Hammer_Fist, Draw) { DrawWithShadow(); }
EVENT(obj_Hammer_Fist, Draw_End) {}

EVENT(obj_Hammer_Fist, Destroy)
{
    ds_map_destroy(bone_map);
    part_emitter_destroy(global.parsys_above, pemitt);
    audio_emitter_free(s_emit);
}

// A room change removes it without its Destroy: its sound emitter goes here, and the sounds on it.
EVENT(obj_Hammer_Fist, Room_End) { s_emit = owned::FreeSoundEmitter(s_emit); }
