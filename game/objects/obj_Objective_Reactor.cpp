// The reactor: fed one piece of hooked cargo it overloads, switches its targets off, advances the mission
// tip and sends one radio line, then smokes as a wreck; it relays the trigger signals that reach it.
#include "game/kit/Kit.h"
#include "game/objects/OwnedHandles.h"

// Works as a one-way chain driven by alarms and by the name of the running skeleton animation.
// Alarm 0 starts the overload: it plays "on", sets alarm 9 to relay to the targets and hands the
// radio line to the HUD. The end of "on" switches to "dead" and sets IS_DEAD, which lets Step make
// smoke. The end of "dead" then takes the reactor off the objective lists.
VARIABLES(AM_OBJ, CAN_DROP_U, CAN_TRIGGER, IS_DEAD, child_damage, collect_dialogue, collect_num, collect_text,
          current_tip, falloff, head_data, hit, local_head_data, my_damage, my_health, oh_offest_x, oh_offest_y,
          oh_type, parsys_above, parsys_below, part_Smoke, part_Smoke_light, pemitt_smoke_front, pemitt_smoke_rear,
          range, rate, s_emit, target, temp_target, text_data);
SCRIPTS(arw_add, arw_del, obj_add, obj_del);

FILE_LOCAL_BEGIN

// The signal n to every id of the target queue, through a copy so that the queue keeps its ids.
void Relay(int32_t n)
{
    Value queue = ds_queue_create();
    ds_queue_copy(queue, target);
    while (!ds_queue_empty(queue)) {
        temp_target = ds_queue_dequeue(queue);
        SignalAlarm(temp_target, n, 1);
    }
    // The copy is a structure of its own and has to be destroyed on each call; target keeps its
    // ids, so alarms 9 and 10 can both reach the same instances.
    ds_queue_destroy(queue);
}

FILE_LOCAL_END;

EVENT(obj_Objective_Reactor, Create)
{
    my_health = 5;
    my_damage = 0;
    child_damage = 0;
    hit = 0;
    AM_OBJ = 0;
    CAN_DROP_U = 1;
    IS_DEAD = 0;
    skeleton_animation_set("off");
    pemitt_smoke_front = part_emitter_create(global.parsys_above);
    pemitt_smoke_rear = part_emitter_create(global.parsys_below);
    target = ds_queue_create();
    CAN_TRIGGER = 1;
    local_head_data = ds_queue_create();
    ds_queue_enqueue(local_head_data, "Vexa");
    collect_dialogue = ds_list_create();
    ds_list_add(collect_dialogue, "Reactor overloaded.");
    ds_list_add(collect_dialogue, "Fuel dropped, the reactors overheating.");
    ds_list_add(collect_dialogue, "We've triggerde an overload in the reactor.");
    ds_list_add(collect_dialogue, "We have a fish on the line, let's get out of here.");
    ds_list_add(collect_dialogue, "Reactor heat levels are critical");
    ds_list_add(collect_dialogue, "That reactor is toast.");
    // irandom includes its upper bound, so 0 to 5 covers the six lines above; a longer or shorter
    // list needs this number changed with it.
    collect_num = irandom(5);
    collect_text = "";
    collect_text = ds_list_find_value(collect_dialogue, collect_num);
    oh_offest_x = 0;
    oh_offest_y = 0;
    oh_type = 3;
    s_emit = audio_emitter_create();
    range = 300;
    // 300 * 0.4 = 120 is the reference distance of the fade, and range is its maximum distance.
    falloff = range * 0.4;
    rate = 1;
    audio_emitter_position(s_emit, x, y, 0);
    audio_emitter_falloff(s_emit, falloff, range, rate);
}

EVENT(obj_Objective_Reactor, Destroy) { audio_emitter_free(s_emit); }

EVENT(obj_Objective_Reactor, Alarm, 0)
{
    CAN_DROP_U = 0;
    skeleton_animation_set("on");
    audio_play_sound_on(s_emit, snd_Reactor, false, 7655);
    alarm[9] = 1;
    if (instance_exists(obj_Pause_Menu)) of(obj_Pause_Menu)[current_tip] += 1;
    // The flag limits the radio line to the first run, which also matches local_head_data: it
    // holds one name, and the dequeue below takes it. Setting the HUD's alarm before filling its
    // queues is harmless, because that alarm cannot run until this event has ended.
    if (CAN_TRIGGER) {
        WITH(obj_Hud_LiveComm) { alarm[0] = 1; }
        WITH(obj_Hud_LiveComm) {
            ds_queue_enqueue(text_data, other.collect_text);
            ds_queue_enqueue(head_data, ds_queue_dequeue(other.local_head_data));
        }
        CAN_TRIGGER = 0;
    }
}

EVENT(obj_Objective_Reactor, Alarm, 9) { Relay(9); }
EVENT(obj_Objective_Reactor, Alarm, 10) { Relay(10); }

EVENT(obj_Objective_Reactor, Step)
{
    if (!IS_DEAD) return;
    // Set anew on each step, so the smoke follows the current bounding box, 16 pixels in from its
    // sides.
    part_emitter_region(global.parsys_above, pemitt_smoke_front, bbox_left + 16, bbox_right - 16, bbox_top + 16, bbox_top + 22,
                        ps_shape_line, ps_distr_linear);
    part_emitter_burst(global.parsys_above, pemitt_smoke_front, global.part_Smoke_light, 3);
    part_emitter_region(global.parsys_below, pemitt_smoke_rear, bbox_left + 16, bbox_right - 16, bbox_top + 16, bbox_top + 22,
                        ps_shape_line, ps_distr_linear);
    part_emitter_burst(global.parsys_below, pemitt_smoke_rear, global.part_Smoke, 5);
}

// In GameMaker physics, two bodies collide only if a collision event links their objects, so an
// empty handler like this one still has an effect.
EVENT(obj_Objective_Reactor, Collision, obj_Blockout_Col_Parent) {}

EVENT(obj_Objective_Reactor, Room_Start)
{
    if (AM_OBJ) {
        obj_add(id);
        arw_add(id);
    }
}

EVENT(obj_Objective_Reactor, Animation_End)
{
    Value name = skeleton_animation_get();
    if (name == "off") {
        skeleton_animation_set("off");
    } else if (name == "on") {
        skeleton_animation_set("dead");
        IS_DEAD = 1;
    } else if (name == "dead") {
        // The list entries last until the "dead" animation has played through once. Clearing
        // AM_OBJ keeps a later Room Start from listing the wreck again.
        obj_del(id);
        arw_del(id);
        AM_OBJ = 0;
        skeleton_animation_set("dead");
    }
}

// A room change removes it without its Destroy: its sound emitter goes here, and the sounds on it.
EVENT(obj_Objective_Reactor, Room_End) { s_emit = owned::FreeSoundEmitter(s_emit); }
