// The hacking base: a ship that lands on the pad and keeps still until the indicator has played through
// switches on the base's targets, can point the arrow at a further target and ends the base's objective.
#include "game/kit/Kit.h"
#include "game/objects/OwnedHandles.h"

// Watches the strip just above the pad for a ship and drives a hack through alarms and flags. Step
// sets alarm 0 once the ship is still; alarm 0 raises HACK_TRY and makes the obj_Hack_Ui, which
// writes HACK_SUCCES back through its parent. Step then sets alarm 1 to signal the targets, and
// the pad stays off until its own alarm 10 runs.
VARIABLES(HACK_ON, HACK_SUCCES, HACK_TRY, am_objective, falloff, hack, hack_sound, obj_target, oh_offest_x,
          oh_offest_y, oh_type, p_buf_x, p_buf_y, p_last_x, p_last_y, parent, range, rate, s_emit, target,
          temp_target);
SCRIPTS(arw_add, arw_del, obj_add, obj_del);

EVENT(obj_Hack_Base, Create)
{
    target = ds_queue_create();
    p_last_x = 0;
    p_last_y = 0;
    p_buf_x = 0;
    p_buf_y = 0;
    am_objective = 0;
    HACK_TRY = 0;
    HACK_SUCCES = 0;
    HACK_ON = 1;
    hack = noone;
    obj_target = noone;
    oh_offest_x = 0;
    oh_offest_y = 0;
    oh_type = 1;
    s_emit = audio_emitter_create();
    audio_emitter_position(s_emit, x, y, 0);
    range = 300;
    // The reference distance of the fade is 300 * 0.4 = 120 pixels, against a maximum of 300.
    falloff = range * 0.4;
    rate = 1;
    audio_emitter_falloff(s_emit, falloff, range, rate);
}

EVENT(obj_Hack_Base, Destroy) { audio_emitter_free(s_emit); }

EVENT(obj_Hack_Base, Alarm, 0)
{
    show_debug_message("Attempting hack");
    HACK_TRY = 1;
    hack = instance_create(x, y - 42, obj_Hack_Ui);
    of(hack)[parent] = id;
    hack_sound = audio_play_sound_on(s_emit, snd_Hack, false, 45);
}

EVENT(obj_Hack_Base, Alarm, 1)
{
    // noone is -4, so without a further target no arrow is added.
    if (obj_target > 0.5) arw_add(obj_target);
    Value queue = ds_queue_create();
    // Dequeuing empties a queue, so the loop works on a copy and target keeps its entries for the
    // next hack.
    ds_queue_copy(queue, target);
    while (!ds_queue_empty(queue)) {
        temp_target = ds_queue_dequeue(queue);
        SignalAlarm(temp_target, 10, 1);
    }
    ds_queue_destroy(queue);
}

EVENT(obj_Hack_Base, Alarm, 10) { HACK_ON = 1; }

EVENT(obj_Hack_Base, Step)
{
    if (HACK_ON) {
        Value ship = collision_rectangle(bbox_left, bbox_top - 4, bbox_right, bbox_top, obj_Player, false, true);
        if (ship != noone) {
            Value px = round(of(ship)[x]), py = round(of(ship)[y]);
            // p_last is the position two checks back, with p_buf holding the one between. A ship
            // that settles at a new spot therefore counts as still from its third check there.
            bool moved = px != p_last_x || py != p_last_y;
            if (moved) {
                if (HACK_TRY) {
                    HACK_TRY = 0;
                    audio_stop_sound(hack_sound);
                    // The failure sound needs the indicator to be past frame 30; an earlier break
                    // just stops the hack sound.
                    if (instance_exists(hack) && of(hack)[image_index] > 30)
                        audio_play_sound_on(s_emit, snd_Hack_Fail, false, 45);
                    if (instance_exists(hack)) WITH(hack) { instance_destroy(); }
                }
            } else if (!HACK_TRY && !HACK_SUCCES) {
                show_debug_message("Triggering hack attempt.");
                alarm[0] = 1;
            }
            p_last_x = p_buf_x;
            p_last_y = p_buf_y;
            p_buf_x = px;
            p_buf_y = py;
        }
    }
    if (HACK_SUCCES) {
        alarm[1] = 1;
        // HACK_TRY must fall here, since a new attempt starts only while it is 0.
        HACK_TRY = 0;
        HACK_SUCCES = 0;
        HACK_ON = 0;
        if (am_objective) {
            obj_del(id);
            arw_del(id);
            // Keeps Room_Start from listing the finished base again.
            am_objective = 0;
        }
    }
}

EVENT(obj_Hack_Base, Collision_obj_Blockout_Col_Parent, 0) {}

EVENT(obj_Hack_Base, Room_Start)
{
    if (am_objective) {
        obj_add(id);
        arw_add(id);
    }
}

// A room change removes it without its Destroy: its sound emitter goes here, and the sounds on it.
EVENT(obj_Hack_Base, Room_End) { s_emit = owned::FreeSoundEmitter(s_emit); }
