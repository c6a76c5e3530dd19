// The machine drill: drills over and over in its skeleton, a solid piece on its main body, and throws
// dirt in a fan to one side during part of every cycle.
#include "game/kit/Kit.h"
#include "game/objects/OwnedHandles.h"
#include "game/objects/SkeletonMachine.h"

VARIABLES(DRILL_ON, bone_map, main_col, parsys_below, part_Dirt_Bit, pemitt, player_Damage, s_emit);
SCRIPTS(draw_shadow);

FILE_LOCAL_BEGIN
using namespace skeleton_machine;
FILE_LOCAL_END;

EVENT(obj_Machine_Drill, Create)
{
    player_Damage = 1;
    bone_map = ds_map_create();
    main_col = instance_create(x, y, obj_Anim_Col_Rect_Offset);
    of(main_col)[phy_rotation] = -image_angle;
    DRILL_ON = 0;
    pemitt = part_emitter_create(global.parsys_below);
    alarm[0] = 10;
    alarm[1] = 70;
    SetUpEmitter(300, 0.4, 3);
    audio_falloff_set_model(5);
}

// The pause holds the animation, not the dirt.
EVENT(obj_Machine_Drill, Step)
{
    PauseFreeze();
    if (DRILL_ON > 0.5) {
        part_type_direction(global.part_Dirt_Bit, image_angle + 40, image_angle + 140, 0, 0);
        part_emitter_region(global.parsys_below, pemitt, x - 2, x - 2, y + 2, y - 2, 1, 1);
        part_emitter_burst(global.parsys_below, pemitt, global.part_Dirt_Bit, 1);
    }
}

EVENT(obj_Machine_Drill, Alarm, 0) { DRILL_ON = 1; }
EVENT(obj_Machine_Drill, Alarm, 1) { DRILL_ON = 0; }

EVENT(obj_Machine_Drill, Animation_Update) { FollowBone("Main_Body", main_col, true); }

EVENT(obj_Machine_Drill, Animation_End)
{
    alarm[0] = 10;
    alarm[1] = 70;
}

EVENT(obj_Machine_Drill, Draw) { DrawWithShadow(); }

EVENT(obj_Machine_Drill, Destroy)
{
    ds_map_destroy(bone_map);
    part_emitter_destroy(global.parsys_below, pemitt);
    audio_emitter_free(s_emit);
}

// A room change removes it without its Destroy: its sound emitter goes here, and the sounds on it.
EVENT(obj_Machine_Drill, Room_End) { s_emit = owned::FreeSoundEmitter(s_emit); }
