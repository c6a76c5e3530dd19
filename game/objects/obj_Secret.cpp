// A secret: opens when the ship touches it, with a fanfare, stars and a pleased line for a new find or a
// failure sound and a been-here line for one found before; recorded in the mission's secrets at room end.
#include "game/kit/Kit.h"
#include "game/objects/OwnedHandles.h"

// Carries a secret's found flag between the save's record and the current mission. Room_Start
// loads FOUND from the record in obj_Score_Keeper and enters it in mission_secrets_map; the ship's
// touch chooses line, sound and stars by it and sets it; Room_End writes it to the mission map,
// not to the record. A touch also signals the instances queued in target. secret_num must be above
// 0.5 by Room_Start, or nothing is looked up.
VARIABLES(FOUND, HIT_PLAYER, PARTICLES_ON, PAUSED, STATE, collect_dialogue, collect_num, collect_text,
          fail_dialogue, fail_num, falloff, head_data, miss_size, mission_secrets_map, my_health, parsys_above,
          part_Star, pemitt, player_failed, range, rate, s_emit, secret_map, secret_num, target, temp_target,
          text_data);
SCRIPTS(draw_shadow);

EVENT(obj_Secret, Create)
{
    secret_num = -1;
    FOUND = 0;
    skeleton_animation_set("idle");
    skeleton_skin_set("New");
    STATE = 0;
    PARTICLES_ON = 1;
    pemitt = part_emitter_create(global.parsys_above);
    my_health = 0;
    HIT_PLAYER = 0;
    target = ds_queue_create();
    collect_text = "";
    collect_dialogue = ds_list_create();
    ds_list_add(collect_dialogue, "Yay, a secret.");
    ds_list_add(collect_dialogue, "A secret, nice.");
    ds_list_add(collect_dialogue, "I found a secret, cool.");
    ds_list_add(collect_dialogue, "Whoo, secret found!");
    ds_list_add(collect_dialogue, "Mine, all mine!");
    ds_list_add(collect_dialogue, "Shiney!");
    fail_dialogue = ds_list_create();
    ds_list_add(fail_dialogue, "I already have that one.");
    ds_list_add(fail_dialogue, "This one again?.");
    ds_list_add(fail_dialogue, "Been here, got that");
    ds_list_add(fail_dialogue, "Not this one again!");
    ds_list_add(fail_dialogue, "Nope, nope, nope....");
    ds_list_add(fail_dialogue, "I need to find new shiney things!");
    // irandom includes its upper bound, so 0 to 5 covers the six lines of each list; a list that
    // changes length needs a new bound.
    fail_num = irandom(5);
    collect_num = irandom(5);
    s_emit = audio_emitter_create();
    audio_emitter_position(s_emit, x, y, 0);
    range = 300;
    // 300 * 0.4 = 120 is the emitter's reference distance, and 300 its maximum.
    falloff = range * 0.4;
    rate = 1;
    audio_emitter_falloff(s_emit, falloff, range, rate);
}

EVENT(obj_Secret, Room_Start)
{
    if (!(secret_num > 0.5)) return;
    Value key = string(secret_num);
    FOUND = ds_map_find_value(of(obj_Score_Keeper)[secret_map], key);
    // A key the save does not hold reads as not found.
    if (is_undefined(FOUND)) FOUND = 0;
    if (FOUND > 0.5) skeleton_skin_set("Old");
    Value missions = of(obj_Score_Keeper)[mission_secrets_map];
    // Added only when absent, so a find already entered for this mission is not set back to the
    // record's value.
    if (is_undefined(ds_map_find_value(missions, key))) ds_map_add(missions, key, FOUND);
    WITH(obj_Score_Keeper) { miss_size = ds_map_size(mission_secrets_map); }
}

EVENT(obj_Secret, Collision_obj_Player, 0)
{
    // One reward per instance; the signals to the targets stand outside this test and go out at
    // every collision.
    if (!(HIT_PLAYER > 0.5)) {
        HIT_PLAYER = 1;
        if (FOUND > 0.5) {
            collect_text = ds_list_find_value(fail_dialogue, fail_num);
            skeleton_animation_set("open");
            audio_play_sound_on(s_emit, snd_Fail, false, 75);
        } else {
            collect_text = ds_list_find_value(collect_dialogue, collect_num);
            skeleton_animation_set("open");
            FOUND = 1;
            if (PARTICLES_ON > 0.5) {
                Value n = 9;
                Value step = 360 / n;
                for (Value i = 0; i < n; i += 1) {
                    // 360 / 9 = 40, so the stars leave at 0, 40 and so on up to 320. Each burst
                    // takes the direction set on the shared star type just before it.
                    part_type_direction(global.part_Star, step * i, step * i, 0, 0);
                    part_emitter_region(global.parsys_above, pemitt, x, x, y, y, ps_shape_ellipse, ps_distr_linear);
                    part_emitter_burst(global.parsys_above, pemitt, global.part_Star, 1);
                }
                // Opens the shared type to the full circle; left alone, later stars from it would
                // all fly at 320.
                part_type_direction(global.part_Star, 0, 360, 0, 0);
                PARTICLES_ON = 0;
            }
            audio_play_sound_on(s_emit, snd_Fanfare, false, 100);
        }
        // Held in a local because inside WITH the instance variables are those of the HUD.
        Value text = collect_text;
        WITH(obj_Hud_LiveComm) {
            ds_queue_enqueue(text_data, text);
            ds_queue_enqueue(head_data, "Vexa");
            alarm[0] = 1;
        }
    }
    Value queue = ds_queue_create();
    // Dequeuing empties a queue, so a copy is used up and target stays whole for the next
    // collision.
    ds_queue_copy(queue, target);
    while (!ds_queue_empty(queue)) {
        temp_target = ds_queue_dequeue(queue);
        SignalAlarm(temp_target, 9, 1);
    }
    ds_queue_destroy(queue);
}

// The opened secret vanishes; its body stays, inert.
EVENT(obj_Secret, Animation_End)
{
    if (skeleton_animation_get() == "open") visible = false;
}

EVENT(obj_Secret, Step) { image_speed = global.PAUSED > 0.5 ? 0 : 1; }

EVENT(obj_Secret, Draw)
{
    draw_shadow();
    draw_self();
}

EVENT(obj_Secret, Room_End)
{
    // A find made in a failed mission is left out of the mission map, so a later merge cannot put
    // it in the record.
    if (!(of(obj_Objective_Controller)[player_failed] > 0.5) && static_cast<long long>(FOUND.Real()) > 0)
        ds_map_replace(of(obj_Score_Keeper)[mission_secrets_map], string(secret_num), FOUND);
    // A room change removes it without its Destroy: its sound emitter goes here.
    s_emit = owned::FreeSoundEmitter(s_emit);
}

EVENT(obj_Secret, Destroy)
{
    // The emitter belongs to the shared particle system and would outlive the instance if not
    // removed here.
    part_emitter_destroy(global.parsys_above, pemitt);
    audio_emitter_free(s_emit);
}
