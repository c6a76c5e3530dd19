// The retractable door, parent of its family: a panel that retracts on the on signal and extends on the
// off signal; while closed a 132-pixel line of the AI path grid is blocked, while open its first 112 pixels
// are free; the grid, the AI notice and the sound come as each movement starts.
#include "game/kit/Kit.h"
#include "game/objects/SkeletonMachine.h"
#include "game/objects/OwnedHandles.h"

VARIABLES(PARTICLES_ON, START_CLOSED, STATE, bone_map, col_Door, parsys_above, part_x, part_y, path_grid, pemitt,
          pf_add_x, pf_add_y, pf_clr_x, pf_clr_y, radar_door_list, s_emit, sound_close, sound_open);

FILE_LOCAL_BEGIN
using namespace skeleton_machine;
FILE_LOCAL_END;

FILE_LOCAL_BEGIN
void Play(const Value& sound)
{
    if (sound != -4) audio_play_sound_on(s_emit, sound, 0, 15);
}
void Opening()
{
    skeleton_animation_set("open");
    event_user(2);
    event_user(0);
    Play(sound_open);
}
void Closing()
{
    skeleton_animation_set("close");
    event_user(1);
    event_user(0);
    Play(sound_close);
}
FILE_LOCAL_END;

// No animation is started: the sprite's default one ("idle_close") runs until its first end.
EVENT(obj_Retractable_Door_Left, Create)
{
    START_CLOSED = 1;
    STATE = 0;
    bone_map = ds_map_create();
    col_Door = instance_create(x, y, obj_Anim_Door_Col_Large);
    PARTICLES_ON = 0;
    pemitt = part_emitter_create(global.parsys_above);
    part_x = 0;
    part_y = 0;
    Value a = image_angle + 180;
    pf_add_x = x + lengthdir_x(132, a);
    pf_add_y = y + lengthdir_y(132, a);
    pf_clr_x = x + lengthdir_x(112, a);
    pf_clr_y = y + lengthdir_y(112, a);
    alarm[0] = 1;
    ds_list_add(global.radar_door_list, col_Door);
    SetUpEmitter(250, 0.5, 2);
    audio_falloff_set_model(5);
    sound_close = snd_Retractable_Close;
    sound_open = snd_Retractable_Open;
}

EVENT(obj_Retractable_Door_Left, Destroy)
{
    part_emitter_destroy(global.parsys_above, pemitt);
    audio_emitter_free(s_emit);
    ds_map_destroy(bone_map);
}

// A room change removes it without its Destroy: what it owns goes here, once.
EVENT(obj_Retractable_Door_Left, Room_End)
{
    s_emit = owned::FreeSoundEmitter(s_emit);
    bone_map = owned::FreeMap(bone_map);
}

EVENT(obj_Retractable_Door_Left, Room_Start) { alarm[0] = 10; }

EVENT(obj_Retractable_Door_Left, Alarm, 0)
{
    if (START_CLOSED > 0.5) {
        event_user(1);
        STATE = 0;
    } else {
        event_user(2);
        STATE = 1;
    }
}

EVENT(obj_Retractable_Door_Left, Alarm, 10) { STATE = 1; }
EVENT(obj_Retractable_Door_Left, Alarm, 9) { STATE = 0; }

EVENT(obj_Retractable_Door_Left, User, 0) { Replan(); }
EVENT(obj_Retractable_Door_Left, User, 1) { mp_grid_add_rectangle(global.path_grid, x, y, pf_add_x, pf_add_y); }
EVENT(obj_Retractable_Door_Left, User, 2) { mp_grid_clear_rectangle(global.path_grid, x, y, pf_clr_x, pf_clr_y); }

EVENT(obj_Retractable_Door_Left, Step) { PauseFreeze(); }

EVENT(obj_Retractable_Door_Left, Animation_Update)
{
    FollowBone("Door", col_Door);
    part_x = x + BoneValue("worldX");
    part_y = y + BoneValue("worldY");
}

EVENT(obj_Retractable_Door_Left, Animation_End)
{
    Value ended = skeleton_animation_get();
    bool closed = STATE == 0, open = STATE == 1;
    if (ended == "idle_close" || ended == "close") {
        if (closed) skeleton_animation_set("idle_close");
        if (open) Opening();
        if (ended == "close") PARTICLES_ON = 1;
    } else if (ended == "idle_open" || ended == "open") {
        if (closed) Closing();
        if (open) skeleton_animation_set("idle_open");
    }
}

EVENT(obj_Retractable_Door_Left, Draw) { DrawWithShadow(); }
