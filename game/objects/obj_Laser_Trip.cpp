// The laser trip: a light barrier that trips when the ship is in its box, or when a shooting target or an
// enemy unit newly becomes the one found there; five steps later it signals its targets (a red barrier
// the off signal, a blue one the on signal) and sixty steps after its last watch it re-arms.
#include "game/kit/Kit.h"
#include "game/objects/SkeletonMachine.h"
#include "game/objects/TriggerSignals.h"
#include "game/objects/OwnedHandles.h"

#include <cmath>

VARIABLES(AM_RED, HAS_AI, HAS_TARGET, IS_ON, STATE, TRIGGER_ONCE, TRIPPED, bone_map, last_ai, last_target,
          oh_offest_x, oh_offest_y, oh_type, player_Damage, s_emit, target, x1, x2, y1, y2);

FILE_LOCAL_BEGIN
using namespace skeleton_machine;
FILE_LOCAL_END;

EVENT(obj_Laser_Trip, Create)
{
    player_Damage = 0;
    AM_RED = 1;
    IS_ON = 1;
    TRIGGER_ONCE = 0;
    last_target = -4;
    last_ai = -4;
    target = ds_queue_create();
    STATE = 0;
    TRIPPED = 0;
    skeleton_animation_set("active");
    x1 = 0;
    x2 = 0;
    y1 = 0;
    y2 = 0;
    bone_map = ds_map_create();
    alarm[1] = 10;
    oh_offest_x = 0;
    oh_offest_y = 0;
    oh_type = 0;
    SetUpEmitter(200, 0.6, 1);
    audio_falloff_set_model(5);
}

EVENT(obj_Laser_Trip, Destroy)
{
    audio_emitter_free(s_emit);
    if (ds_exists(target, ds_type_queue)) ds_queue_destroy(target);
    ds_map_destroy(bone_map);
}

// Before the first pose both bones read 0, so the reported points lie 50 pixels either side of the origin.
// A room change removes it without its Destroy: what it owns goes here, once.
EVENT(obj_Laser_Trip, Room_End)
{
    s_emit = owned::FreeSoundEmitter(s_emit);
    target = owned::FreeQueue(target);
    bone_map = owned::FreeMap(bone_map);
}

EVENT(obj_Laser_Trip, Room_Start)
{
    ds_map_clear(bone_map);
    skeleton_bone_state_get("Laser", bone_map);
    x1 = x + ds_map_find_value(bone_map, "worldX") + lengthdir_x(50, image_angle);
    y1 = y + ds_map_find_value(bone_map, "worldY") + lengthdir_y(50, image_angle);
    ds_map_clear(bone_map);
    skeleton_bone_state_get("Reciever", bone_map);
    x2 = x + ds_map_find_value(bone_map, "worldX") + lengthdir_x(50, image_angle + 180);
    y2 = y + ds_map_find_value(bone_map, "worldY") + lengthdir_y(50, image_angle + 180);
    show_debug_message(Value("draw laser ligtht at:") + string(x1) + ":" + string(y1) + " - " + string(x2) + ":" + string(y2));
    skeleton_skin_set(AM_RED > 0.5 ? "Red" : "Blue");
}

EVENT(obj_Laser_Trip, Step)
{
    PauseFreeze();
    if (!(TRIPPED <= 0.5 && std::trunc(IS_ON.Real()) > 0)) return;
    HAS_TARGET = 0;
    HAS_AI = 0;
    Value p = collision_rectangle(bbox_left, bbox_top, bbox_right, bbox_bottom, obj_Player, false, true);
    Value t = collision_rectangle(bbox_left, bbox_top, bbox_right, bbox_bottom, obj_Target_Parent, false, true);
    Value a = collision_rectangle(bbox_left, bbox_top, bbox_right, bbox_bottom, obj_Ai_Parent, false, true);
    if (t != last_target) {
        last_target = t;
        if (t != -4) HAS_TARGET = 1;
    }
    if (a != last_ai) {
        last_ai = a;
        if (a != -4) HAS_AI = 1;
    }
    if (HAS_AI > 0 || HAS_TARGET > 0 || p != -4) {
        show_debug_message("Laser trip triggered");
        alarm[0] = 5;
        skeleton_animation_set("pulse");
        TRIPPED = 1;
        audio_play_sound_on(s_emit, snd_Beep_Beep, 0, 100);
    }
    alarm[1] = 60;
}

// A switch-off that came after the trip cancels its signals. Two rooms' code gives `target` a door's id
// in place of the queue: that door is the one target then.
EVENT(obj_Laser_Trip, Alarm, 0)
{
    if (!(STATE == 0)) return;
    int32_t signal = AM_RED > 0.5 ? 9 : 10;
    if (ds_exists(target, ds_type_queue))
        trigger_signals::SignalTargets(signal);
    else if (target >= 0)
        SignalAlarm(target, signal, 1);
    if (TRIGGER_ONCE > 0.5) {
        IS_ON = 0;
        STATE = 1;
    }
}

EVENT(obj_Laser_Trip, Alarm, 1) { TRIPPED = 0; }

EVENT(obj_Laser_Trip, Alarm, 10)
{
    STATE = 0;
    IS_ON = 1;
}

EVENT(obj_Laser_Trip, Alarm, 9)
{
    STATE = 1;
    IS_ON = 0;
}

EVENT(obj_Laser_Trip, Animation_End) { skeleton_animation_set(STATE >= 1 ? "dead" : "active"); }
