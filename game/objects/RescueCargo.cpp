// The heavy-water canister's and rescued hostage's shared events.
#include "game/objects/RescueCargo.h"

#include "game/objects/ObjectiveCargo.h"
#include "game/objects/WholeFlag.h"

// Runs a rescue objective from registration to clean-up. Create registers the cargo and picks its
// radio line; BeginStep arms alarm 10 while the cargo is carried and the line unspoken, and
// RadioLine speaks it and clears CAN_TRIGGER. WallHit lowers my_health, EndStep notices when it
// runs out and marks the cargo dead, and Destroy reads that mark and releases what Create
// allocated.
VARIABLES(ACTIVE, ALIVE, AM_OBJ, CAN_TRIGGER, CARRIED, OBJ_CURRENT, VULVERABLE, blue_list, collect_dialogue,
          collect_num, collect_text, current_tip, damage_divisor, damage_quotient, falloff, head_data,
          hook_point, local_head_data, my_health, my_sound, num_leak, oh_offest_x, oh_offest_y, oh_type, p_dist,
          parsys_below, part_Shrapnel_Water, pemitt, picked_up, player_lost, primary_target, range, rate,
          s_emit, sound_impact, target, text_data);
SCRIPTS(arw_add, obj_add, obj_del);

FILE_LOCAL_BEGIN
using namespace objective_cargo;
FILE_LOCAL_END;

namespace rescue_cargo {

void Create()
{
    FILE_NAMES(global, target);
    // Runs before the assignments below, so they override what the parent's Create sets.
    event_inherited();
    Leaks(40);
    p_dist = sprite_width * 0.5;
    num_leak = 0;
    RestHere();
    MakeHookPoint(21);
    picked_up = 0;
    AM_OBJ = 1;
    obj_add(id);
    arw_add(id);
    OBJ_CURRENT = 1;
    target = ds_queue_create();
    pemitt = part_emitter_create(global.parsys_below);
    ALIVE = 1;
    ACTIVE = 0;
    primary_target = noone;
    ds_list_add(global.blue_list, id);
    s_emit = audio_emitter_create();
    audio_emitter_position(s_emit, x, y, 0);
    range = 300;
    falloff = range * 0.4;
    rate = 1;
    audio_emitter_falloff(s_emit, falloff, range, rate);
    my_sound = noone;
    sound_impact = snd_Scrap_Impact_1;
    CAN_TRIGGER = 1;
    local_head_data = ds_queue_create();
    ds_queue_enqueue(local_head_data, "Vexa");
    collect_text = "";
    collect_dialogue = ds_list_create();
    ds_list_add(collect_dialogue, "Let's get this fuel back to the Zuvaz!");
    ds_list_add(collect_dialogue, "Fuel hooked up, heading home!");
    ds_list_add(collect_dialogue, "Cannister connected, set course for the Zuvaz.");
    ds_list_add(collect_dialogue, "We have a fish on the line, let's get out of here.");
    ds_list_add(collect_dialogue, "This fuel is ours, taking it back to base!");
    ds_list_add(collect_dialogue, "Zuvaz, we have the fuel, heading back");
    // The bound is inclusive: 0 to 5 matches the six lines above and has to change with their
    // number. The choice is made once, at creation.
    collect_num = irandom(5);
    collect_text = ds_list_find_value(collect_dialogue, collect_num);
    oh_offest_x = 0;
    oh_offest_y = 0;
    oh_type = 2;
}

void BeginStep()
{
    objective_cargo::BeginStep();
    // Set again in each begin step while both flags hold, until RadioLine clears CAN_TRIGGER.
    if (whole_flag(CARRIED) && whole_flag(CAN_TRIGGER)) alarm[10] = 1;
}

void Step() { audio_emitter_position(s_emit, x, y, 0); }

void EndStep()
{
    FILE_NAMES(my_health);
    if (my_health <= 0) {
        // Has to precede instance_destroy, because Destroy reads ALIVE to decide on the water
        // burst.
        ALIVE = 0;
        if (AM_OBJ) of(obj_Objective_Controller)[player_lost] = 1;
        audio_play_sound_on(s_emit, snd_Fuel_Explosion, false, 75);
        instance_destroy();
        // instance_destroy does not end the running event; without the return a dead cargo could
        // still be picked up or released.
        return;
    }
    if (AM_OBJ) PickUpAndRelease();
}

void RadioLine()
{
    if (!CAN_TRIGGER) return;
    // Setting the alarm only starts a countdown, so both queues are filled before the HUD's event
    // runs.
    WITH(obj_Hud_LiveComm) { alarm[0] = 1; }
    // Text and speaker are fetched into locals because inside WITH these names would refer to the
    // HUD. One entry goes into each queue, which keeps lines and speakers paired.
    Value text = collect_text;
    Value speaker = ds_queue_dequeue(local_head_data);
    WITH(obj_Hud_LiveComm) {
        ds_queue_enqueue(text_data, text);
        ds_queue_enqueue(head_data, speaker);
    }
    CAN_TRIGGER = 0;
}

void WallHit()
{
    FILE_NAMES(my_health);
    if (whole_flag(CARRIED) && whole_flag(VULVERABLE)) {
        image_blend = c_aqua;
        my_health -= 1;
        // The leak count follows the remaining health, so it rises each time health drops past a
        // multiple of damage_divisor and not on every hit.
        num_leak = damage_quotient - IntDiv(my_health, damage_divisor);
        // Contact can repeat step after step; the check keeps impact sounds from piling up. It
        // asks about the sound itself, so another cargo's impact also holds this one back.
        if (!audio_is_playing(sound_impact)) audio_play_sound_on(s_emit, sound_impact, false, 65);
    } else {
        image_blend = c_white;
    }
}

void Destroy()
{
    FILE_NAMES(global, target);
    obj_del(id);
    if (instance_exists(hook_point)) WITH(hook_point) { instance_destroy(); }
    // Cargo removed while still alive, without EndStep having cleared the flag, leaves no water
    // behind.
    if (!ALIVE) {
        part_emitter_region(global.parsys_below, pemitt, bbox_left, bbox_right, bbox_top, bbox_bottom,
                            ps_shape_ellipse, ps_distr_linear);
        part_emitter_burst(global.parsys_below, pemitt, global.part_Shrapnel_Water, 9);
    }
    // The emitter goes after the burst that uses it. It and the structures below are not freed
    // with the instance, so each needs its own call.
    part_emitter_destroy(global.parsys_below, pemitt);
    ds_queue_destroy(target);
    audio_emitter_free(s_emit);
    ds_queue_destroy(local_head_data);
    ds_list_destroy(collect_dialogue);
    WITH(obj_Pause_Menu) { current_tip = current_tip + 1; }
}

} // namespace rescue_cargo
