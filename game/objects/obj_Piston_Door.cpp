// The piston door: four leaves on the skeleton's leaf bones; opens on the on signal, closes on the off
// signal, keeps its box in the AI path grid in step, and may be an objective met by closing (or opening).
#include "game/kit/Kit.h"
#include "game/objects/SkeletonMachine.h"
#include "game/objects/OwnedHandles.h"

VARIABLES(AM_OBJ, OBJ_CLOSE, START_CLOSED, STATE, bone_map, col_Bottom_L, col_Bottom_R, col_Top_L, col_Top_R,
          oh_offest_x, oh_offest_y, oh_type, path_grid, s_emit);
SCRIPTS(obj_add, obj_del);

FILE_LOCAL_BEGIN
using namespace skeleton_machine;
FILE_LOCAL_END;

FILE_LOCAL_BEGIN
void Open()
{
    skeleton_animation_set("open");
    audio_play_sound_on(s_emit, snd_Piston_Door_Open, 0, 75);
}
void Close()
{
    skeleton_animation_set("close");
    audio_play_sound_on(s_emit, snd_Piston_Door_Close, 0, 75);
}
FILE_LOCAL_END;

EVENT(obj_Piston_Door, Create)
{
    STATE = 0;
    skeleton_animation_set("idle_close");
    bone_map = ds_map_create();
    col_Bottom_L = instance_create(x, y, obj_Anim_Col_Door);
    col_Top_L = instance_create(x, y, obj_Anim_Col_Door);
    col_Bottom_R = instance_create(x, y, obj_Anim_Col_Door);
    col_Top_R = instance_create(x, y, obj_Anim_Col_Door);
    AM_OBJ = 0;
    OBJ_CLOSE = 1;
    START_CLOSED = 1;
    alarm[1] = 1;
    oh_offest_x = 0;
    oh_offest_y = 0;
    oh_type = 0;
    SetUpEmitter(300, 0.4, 1);
}

EVENT(obj_Piston_Door, Destroy)
{
    audio_emitter_free(s_emit);
    ds_map_destroy(bone_map);
}

// A room change removes it without its Destroy: what it owns goes here, once.
EVENT(obj_Piston_Door, Room_End)
{
    s_emit = owned::FreeSoundEmitter(s_emit);
    bone_map = owned::FreeMap(bone_map);
}

EVENT(obj_Piston_Door, Room_Start)
{
    if (START_CLOSED > 0.5)
        alarm[9] = 1;
    else
        alarm[10] = 1;
    if (AM_OBJ > 0.5) obj_add(id);
}

EVENT(obj_Piston_Door, Alarm, 1)
{
    if (START_CLOSED > 0.5)
        event_user(1);
    else
        event_user(2);
}

EVENT(obj_Piston_Door, Alarm, 10)
{
    STATE = 1;
    mp_grid_clear_rectangle(global.path_grid, bbox_left, bbox_top, bbox_right, bbox_bottom);
    event_user(0);
}

EVENT(obj_Piston_Door, Alarm, 9)
{
    STATE = 0;
    mp_grid_add_rectangle(global.path_grid, bbox_left, bbox_top, bbox_right, bbox_bottom);
    event_user(0);
}

EVENT(obj_Piston_Door, Alarm, 0)
{
    if (AM_OBJ > 0.5) {
        obj_del(id);
        AM_OBJ = 0;
    }
}

EVENT(obj_Piston_Door, User, 0) { Replan(); }
EVENT(obj_Piston_Door, User, 1) { mp_grid_add_rectangle(global.path_grid, bbox_left, bbox_top, bbox_right, bbox_bottom); }
EVENT(obj_Piston_Door, User, 2) { mp_grid_clear_rectangle(global.path_grid, bbox_left, bbox_top, bbox_right, bbox_bottom); }

EVENT(obj_Piston_Door, Step) { PauseFreeze(); }

EVENT(obj_Piston_Door, Animation_Update)
{
    FollowBone("Door_Bottom_L", col_Bottom_L);
    FollowBone("Door_Top_L", col_Top_L);
    FollowBone("Door_Bottom_R", col_Bottom_R);
    FollowBone("Door_Top_R", col_Top_R);
}

// A new STATE shows at the end of the running animation; the objective is tested after the next one is
// chosen.
EVENT(obj_Piston_Door, Animation_End)
{
    Value ended = skeleton_animation_get();
    bool closed = STATE == 0, open = STATE == 1;
    if (ended == "idle_close" || ended == "close") {
        if (closed) skeleton_animation_set("idle_close");
        if (open) Open();
        if (ended == "close" && Whole(AM_OBJ) && Whole(OBJ_CLOSE)) alarm[0] = 1;
    } else if (ended == "idle_open" || ended == "open") {
        if (closed) Close();
        if (open) skeleton_animation_set("idle_open");
        if (ended == "open" && Whole(AM_OBJ) && !(OBJ_CLOSE > 0.5)) alarm[0] = 1;
    }
}

EVENT(obj_Piston_Door, Draw) { DrawWithShadow(); }
