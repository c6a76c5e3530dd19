// The uranium dispenser: a ship that lands on its roof and keeps still gets a uranium canister on the pad,
// one per landing once the last one has been lifted away; a landing can switch other instances off.
#include "game/kit/Kit.h"
#include "game/objects/Dispenser.h"
#include "game/objects/OwnedHandles.h"

// Turns a request in STATE into one canister, paced by the skeleton's animations. Begin Step hands
// over to the shared dispenser code, while Animation End walks idle, open, close and back, and
// creates the canister between open and close. Alarm 0 is a separate path that sends signal 9 to
// the target queue. The lights blink on animation track 1, so they do not disturb that cycle.
VARIABLES(AM_OBJ, AM_ON, DESTRUCTIBLE, HAS_URANIUM, OBJ_IS_PRIMARY, STATE, TRIGGER_ONCE, TRIGGER_OTHER,
          am_objective, buf_x, buf_y, check_x, check_y, falloff, hit, mem_chip, my_damage, my_health,
          oh_offest_x, oh_offest_y, oh_type, player_landed, primary_objective, range, rate, s_emit, s_off_x,
          s_off_y, spawn_object, target, temp_target);
SCRIPTS(arw_add, arw_del, obj_add, obj_del);

EVENT(obj_Objective_Uranium_Dispenser, Create)
{
    target = ds_queue_create();
    am_objective = 0;
    AM_ON = 0;
    my_health = 100;
    my_damage = 0;
    hit = 0;
    DESTRUCTIBLE = 0;
    STATE = 0;
    player_landed = 0;
    buf_x = 0;
    buf_y = 0;
    check_x = 0;
    check_y = 0;
    HAS_URANIUM = 0;
    OBJ_IS_PRIMARY = 0;
    // Read at the moment of use by both Begin Step and Animation End, so replacing it after Create
    // changes what is dispensed in both places.
    spawn_object = obj_Uranium;
    s_off_x = 32;
    s_off_y = 56;
    TRIGGER_OTHER = 1;
    TRIGGER_ONCE = 0;
    oh_offest_x = -16;
    oh_offest_y = -43;
    oh_type = 1;
    skeleton_animation_set("idle");
    s_emit = audio_emitter_create();
    audio_emitter_position(s_emit, x, y, 0);
    range = 300;
    falloff = range * 0.4;
    rate = 1;
    audio_emitter_falloff(s_emit, falloff, range, rate);
}

EVENT(obj_Objective_Uranium_Dispenser, Begin_Step) { dispenser::BeginStep(true, spawn_object); }

// Its target list is freed here too: nothing else frees it.
EVENT(obj_Objective_Uranium_Dispenser, Destroy)
{
    audio_emitter_free(s_emit);
    target = owned::FreeQueue(target);
}

EVENT(obj_Objective_Uranium_Dispenser, Alarm, 0)
{
    if (!TRIGGER_OTHER) return;
    // Dropped before the loop but after the test above, so this run still reaches all the targets
    // and the next one returns at once.
    if (TRIGGER_ONCE) TRIGGER_OTHER = 0;
    Value queue = ds_queue_create();
    ds_queue_copy(queue, target);
    while (!ds_queue_empty(queue)) {
        temp_target = ds_queue_dequeue(queue);
        SignalAlarm(temp_target, 9, 1);
    }
    ds_queue_destroy(queue);
}

EVENT(obj_Objective_Uranium_Dispenser, Alarm, 6) { skeleton_animation_set_ext("blink_on", 1); }
EVENT(obj_Objective_Uranium_Dispenser, Alarm, 7) { skeleton_animation_set_ext("blink_off", 1); }
EVENT(obj_Objective_Uranium_Dispenser, Alarm, 10) { AM_ON = 1; }

// A room change removes it without its Destroy: what it owns goes here, once.
EVENT(obj_Objective_Uranium_Dispenser, Room_End)
{
    s_emit = owned::FreeSoundEmitter(s_emit);
    target = owned::FreeQueue(target);
}

EVENT(obj_Objective_Uranium_Dispenser, Room_Start)
{
    // Create leaves am_objective at 0; an instance that is to be an objective must have it set
    // before this event runs.
    if (am_objective) {
        obj_add(id);
        arw_add(id);
    }
    alarm[6] = 1;
}

EVENT(obj_Objective_Uranium_Dispenser, Animation_End)
{
    Value ended = skeleton_animation_get();
    // STATE is only looked at when an animation ends, so a request made during "idle" waits for
    // that pass to finish. One made during "close" opens the dispenser again without an idle pass
    // between.
    auto askedOrIdle = [] {
        if (STATE == 0) skeleton_animation_set("idle");
        if (STATE == 1) {
            skeleton_animation_set("open");
            audio_play_sound_on(s_emit, snd_Dispenser_Open, false, 75);
        }
    };
    if (ended == "idle") {
        askedOrIdle();
    } else if (ended == "open") {
        skeleton_animation_set("close");
        audio_play_sound_on(s_emit, snd_Dispenser_Close, false, 75);
        // The request is used up here, before "close" ends; left at 1, it would make the end of
        // "close" open the dispenser again.
        STATE = 0;
        // With the dispenser at (400, 600) and the default offsets, the canister appears at (432,
        // 544).
        mem_chip = instance_create(x + s_off_x, y - s_off_y, spawn_object);
        if (OBJ_IS_PRIMARY) {
            global.primary_objective = mem_chip;
            // instance_create has already run the canister's Create event, so this value is not
            // overwritten by its defaults.
            of(mem_chip)[AM_OBJ] = 1;
        }
        HAS_URANIUM = 1;
    } else if (ended == "close") {
        askedOrIdle();
        // The objective counts as met at the first close, when the canister is out, not when it is
        // carried off.
        if (am_objective) {
            obj_del(id);
            arw_del(id);
            am_objective = 0;
        }
    }
}
