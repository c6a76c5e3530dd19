// The mine spawner: a hatch that makes its pods one at a time, carries each on its cradle while it opens
// and releases it to the defend point; at most spawn_Limit alive, switched by the trigger network, a
// dead hatch once its health is gone.
#include "game/objects/TriggerSignals.h"

#include "game/kit/Kit.h"
#include "game/objects/OwnedHandles.h"

// Runs a spawn cycle driven by alarms and by the ends of skeleton animations. Begin Step arms
// Alarm 2 whenever the list of pods is below its limit. Alarm 2 makes a pod and sets STATE to 1,
// and Animation End then steps the hatch through open, idle_open and close, letting the pod go
// when "open" ends. SPAWNING marks a cycle under way, from arming the alarm to the release, so
// cycles do not overlap. Damage is gathered in End Step, which sets STATE to 2 at zero health; the
// explosion starts at the next animation end.
VARIABLES(AM_OBJ, FORMATION_FULL, FREE, GUN_ON, HAS_SHIELD, IS_ALIVE, PAUSED, POD_SHIELD, SPAWNING, START_ON, STATE,
          bone_map, defend_point, falloff, hit, hit_count, hit_time, my_damage, my_health, objective_destroy,
          parent, radar_spawn_list, range, rate, s, s_emit, spawn_List, spawn_Limit, spawn_Obj, spawn_rate,
          spawn_type, target);
SCRIPTS(draw_shadow);

FILE_LOCAL_BEGIN

void Release()
{
    // The held pod may have been destroyed while still on the cradle, so it is checked before its
    // fields are written.
    if (!instance_exists(spawn_Obj)) return;
    of(spawn_Obj)[alarm][0] = 2;
    of(spawn_Obj)[GUN_ON] = 1;
    of(spawn_Obj)[FREE] = 1;
}

void Die()
{
    skeleton_animation_set("explode");
    audio_play_sound_on(s_emit, snd_Spawner_Death, false, 70);
}

FILE_LOCAL_END;

EVENT(obj_Mine_Spawner, Create)
{
    my_health = 12;
    my_damage = 0;
    hit = 0;
    s_emit = audio_emitter_create();
    audio_emitter_position(s_emit, x, y, 0);
    range = 300;
    // 300 * 0.4 gives a falloff reference distance of 120 against a maximum of 300.
    falloff = range * 0.4;
    rate = 1;
    audio_emitter_falloff(s_emit, falloff, range, rate);
    ds_list_add(global.radar_spawn_list, id);
    STATE = 0;
    skeleton_animation_set("idle");
    spawn_List = ds_list_create();
    spawn_Obj = noone;
    bone_map = ds_map_create();
    AM_OBJ = 0;
    SPAWNING = 0;
    target = ds_queue_create();
    IS_ALIVE = 1;
    START_ON = 1;
    defend_point = noone;
    spawn_type = 500;
    spawn_Limit = 3;
    // Alarms count steps, so this is two seconds at any room speed.
    spawn_rate = 2 * room_speed;
    POD_SHIELD = 0;
    hit_count = 0;
    hit_time = 6;
}

EVENT(obj_Mine_Spawner, Destroy)
{
    if (AM_OBJ) {
        Value list = of(obj_Objective_Controller)[objective_destroy];
        ds_list_delete(list, ds_list_find_index(list, id));
    }
    audio_emitter_free(s_emit);
    ds_map_destroy(bone_map);
    ds_list_destroy(spawn_List);
    ds_queue_destroy(target);
}

EVENT(obj_Mine_Spawner, Room_Start)
{
    if (AM_OBJ) ds_list_add(of(obj_Objective_Controller)[objective_destroy], id);
    if (START_ON) {
        alarm[2] = 1;
        // Set together with the alarm, or Begin Step would see no spawn pending and push the first
        // pod back by the full spawn_rate.
        SPAWNING = 1;
    }
    // A defend point assigned before the room starts is kept; only otherwise is the nearest one
    // taken.
    if (!instance_exists(defend_point)) defend_point = instance_nearest(x, y, obj_Ai_Defend_Point);
}

EVENT(obj_Mine_Spawner, Begin_Step)
{
    image_speed = global.PAUSED ? 0 : 1;
    if (!IS_ALIVE) return;
    Value count = ds_list_size(spawn_List);
    // The count is taken before the loop below drops lost pods, so a pod that has gone frees its
    // place on a later step, not this one.
    if (count < spawn_Limit && !SPAWNING) {
        alarm[2] = spawn_rate;
        SPAWNING = 1;
    }
    for (s = 0; s < count; s += 1) {
        Value entry = ds_list_find_value(spawn_List, s);
        if (is_undefined(entry) || !instance_exists(entry)) ds_list_delete(spawn_List, s);
    }
}

EVENT(obj_Mine_Spawner, Alarm, 2)
{
    if (!(START_ON && IS_ALIVE)) return;
    if (!instance_exists(defend_point)) {
        // Clearing the flag lets Begin Step arm the alarm again, so the spawner keeps retrying
        // every spawn_rate steps until a defend point exists.
        SPAWNING = 0;
        return;
    }
    if (of(defend_point)[FORMATION_FULL] || !(ds_list_size(spawn_List) < spawn_Limit)) return;
    STATE = 1;
    show_debug_message("Spawning pod.....");
    spawn_Obj = instance_create(x, y, spawn_type);
    ds_list_add(spawn_List, spawn_Obj);
    of(spawn_Obj)[FREE] = 0;
    of(spawn_Obj)[HAS_SHIELD] = POD_SHIELD;
    // A starting place near the cradle; Animation Update moves the pod to the exact bone position
    // from then on, until spawn_Obj is cleared.
    of(spawn_Obj)[phy_position_x] = x + sprite_width * 0.42;
    of(spawn_Obj)[phy_position_y] = y - sprite_height * 0.42;
    of(spawn_Obj)[defend_point] = defend_point;
    of(spawn_Obj)[parent] = id;
    alarm[1] = 1;
    SPAWNING = 1;
}

EVENT(obj_Mine_Spawner, Alarm, 1) { trigger_signals::SignalTargets(10); }

EVENT(obj_Mine_Spawner, Animation_Update)
{
    if (spawn_Obj == noone || !instance_exists(spawn_Obj)) return;
    ds_map_clear(bone_map);
    skeleton_bone_state_get("Cradle", bone_map);
    of(spawn_Obj)[phy_position_x] = x + ds_map_find_value(bone_map, "worldX");
    of(spawn_Obj)[phy_position_y] = y + ds_map_find_value(bone_map, "worldY");
}

EVENT(obj_Mine_Spawner, Animation_End)
{
    Value ended = skeleton_animation_get();
    int state = static_cast<int>(STATE.Real());
    if (ended == "explode" || ended == "dead_idle") {
        // A pod still held when the spawner dies stays on the cradle through the explosion and is
        // let go at the first end of "dead_idle".
        if (ended == "dead_idle" && spawn_Obj != noone) {
            Release();
            spawn_Obj = noone;
            SPAWNING = 0;
        }
        skeleton_animation_set("dead_idle");
        return;
    }
    // STATE was copied before any branch, so the dying case wins over the hatch cycle whichever
    // living animation has just ended.
    if (state == 2) {
        Die();
    } else if (ended == "idle" || ended == "close") {
        skeleton_animation_set(state == 1 ? "open" : "idle");
    } else if (ended == "open" || ended == "idle_open") {
        skeleton_animation_set(state == 1 ? "idle_open" : "close");
    }
    // STATE drops back to 0 here, so the "idle_open" chosen just above plays once and its end
    // leads to "close", then to "idle".
    if (ended == "open") {
        Release();
        spawn_Obj = noone;
        SPAWNING = 0;
        STATE = 0;
    }
}

EVENT(obj_Mine_Spawner, End_Step)
{
    if (my_damage > 0) {
        my_health -= my_damage;
        hit = 1;
        hit_count = hit_time;
    }
    my_damage = 0;
    if (my_health <= 0) {
        STATE = 2;
        IS_ALIVE = 0;
        // This block runs on every step after death, so the index is checked: from the second pass
        // on the spawner is no longer in the list.
        Value at = ds_list_find_index(global.radar_spawn_list, id);
        if (at >= 0) ds_list_delete(global.radar_spawn_list, at);
    }
}

EVENT(obj_Mine_Spawner, Draw)
{
    draw_shadow();
    image_blend = hit ? 255 : 16777215;
    hit_count -= 1;
    // The count falls after the blend is chosen, so a hit with hit_time 6 tints six draws red and
    // the seventh is normal again.
    if (hit_count <= 0) hit = 0;
    draw_self();
}

EVENT(obj_Mine_Spawner, Alarm, 10)
{
    START_ON = 1;
    alarm[2] = 1.5 * room_speed;
    SPAWNING = 1;
}

EVENT(obj_Mine_Spawner, Alarm, 9) { START_ON = 0; }

// A room change removes it without its Destroy: its sound emitter goes here, and the sounds on it.
EVENT(obj_Mine_Spawner, Room_End) { s_emit = owned::FreeSoundEmitter(s_emit); }
