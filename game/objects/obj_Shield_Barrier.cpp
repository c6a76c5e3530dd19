// The shield barrier: an energy shield whose piece blocks while it is up; the on signal raises it, the off
// signal drops it (the piece leaves the world at once); its piece's box is blocked in the AI path grid at
// the end of every "on" loop.
#include "game/kit/Kit.h"
#include "game/objects/SkeletonMachine.h"
#include "game/objects/OwnedHandles.h"

VARIABLES(START_OFF, STATE, bone_map, col_Shield, face_dir, hit, my_damage, my_health, path_grid, pf_x_1, pf_x_2,
          pf_y_1, pf_y_2, player_Damage, radar_door_list, s_emit);

FILE_LOCAL_BEGIN
using namespace skeleton_machine;
FILE_LOCAL_END;

FILE_LOCAL_BEGIN
void Play(const Value& sound) { audio_play_sound_on(s_emit, sound, 0, 75); }
void TurnOff()
{
    skeleton_animation_set("turn_off");
    Play(snd_Shield_Door_Close);
}
void TurnOn()
{
    skeleton_animation_set("turn_on");
    Play(snd_Shield_Door_Open);
}
void On()
{
    skeleton_animation_set("on");
    Play(snd_Shield_Door_Pulse);
}
FILE_LOCAL_END;

EVENT(obj_Shield_Barrier, Create)
{
    player_Damage = 1;
    my_health = 0;
    my_damage = 0;
    hit = 0;
    STATE = 1;
    skeleton_animation_set("on");
    bone_map = ds_map_create();
    col_Shield = instance_create(x, y, obj_Anim_Col_Shield);
    START_OFF = 0;
    face_dir = 0;
    ds_list_add(global.radar_door_list, col_Shield);
    SetUpEmitter(100, 0.2, 1);
}

EVENT(obj_Shield_Barrier, Destroy)
{
    audio_emitter_free(s_emit);
    ds_map_destroy(bone_map);
}

// A room change removes it without its Destroy: what it owns goes here, once.
EVENT(obj_Shield_Barrier, Room_End)
{
    s_emit = owned::FreeSoundEmitter(s_emit);
    bone_map = owned::FreeMap(bone_map);
}

EVENT(obj_Shield_Barrier, Room_Start)
{
    if (START_OFF > 0.5)
        alarm[9] = 1;
    else
        alarm[10] = 1;
    pf_x_1 = x;
    pf_y_1 = y;
    pf_x_2 = x;
    pf_y_2 = y;
}

EVENT(obj_Shield_Barrier, Alarm, 10)
{
    STATE = 1;
    instance_activate_object(col_Shield);
    of(col_Shield)[phy_active] = 1;
}

EVENT(obj_Shield_Barrier, Alarm, 9)
{
    STATE = 0;
    mp_grid_clear_rectangle(global.path_grid, pf_x_1, pf_y_1, pf_x_2, pf_y_2);
    of(col_Shield)[phy_active] = 0;
    instance_deactivate_object(col_Shield);
}

EVENT(obj_Shield_Barrier, Step) { PauseFreeze(); }

// The piece turns by the negated bone angle; "dir_bone" is turned to the room's facing for every pose.
EVENT(obj_Shield_Barrier, Animation_Update)
{
    ds_map_clear(bone_map);
    skeleton_bone_state_get("Shield_Barrier", bone_map);
    of(col_Shield)[phy_position_x] = x + ds_map_find_value(bone_map, "worldX");
    of(col_Shield)[phy_position_y] = y + ds_map_find_value(bone_map, "worldY");
    of(col_Shield)[phy_rotation] = -ds_map_find_value(bone_map, "worldAngle");
    ds_map_clear(bone_map);
    skeleton_bone_state_get("dir_bone", bone_map);
    ds_map_replace(bone_map, "angle", face_dir);
    skeleton_bone_state_set("dir_bone", bone_map);
}

EVENT(obj_Shield_Barrier, Animation_End)
{
    Value ended = skeleton_animation_get();
    bool down = STATE == 0, up = STATE == 1;
    if (ended == "on" || ended == "turn_on") {
        if (down) TurnOff();
        if (up) On();
    } else if (ended == "off" || ended == "turn_off") {
        if (down) skeleton_animation_set("off");
        if (up) TurnOn();
    }
    if (ended == "on") {
        // A deactivated piece is not visited: the grid and the recorded box stay as they are.
        Value barrier = id;
        WITH(col_Shield)
        {
            mp_grid_add_rectangle(global.path_grid, bbox_left, bbox_top, bbox_right, bbox_bottom);
            of(barrier)[pf_x_1] = bbox_left;
            of(barrier)[pf_y_1] = bbox_top;
            of(barrier)[pf_x_2] = bbox_right;
            of(barrier)[pf_y_2] = bbox_bottom;
        }
    }
}
