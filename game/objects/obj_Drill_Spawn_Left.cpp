// The drill spawner: a spawn hatch set into the rock that bursts out when switched on, triggers its own
// targets a second later, never closes, and takes its damage through a hit point beside it.
#include "game/kit/Kit.h"

VARIABLES(DEAD, DRAW_HEALTH, FACE_LEFT, IDLE, IS_ALIVE, OPEN, STATE, child_damage, hit_point, hx, hy, my_damage,
          my_particle, parent, parsys_above, part_DS_Crystal, part_DS_Rock, part_sprite, particle_dir_max,
          particle_dir_min, pemitt_above, rp_bottom, rp_left, rp_right, rp_top, s_emit, skin, spawn_particle,
          str_facing, target, temp_target, trigger_time, trigger_type);

EVENT(obj_Drill_Spawn_Left, Create)
{
    event_inherited();
    skin = "Rock1";
    skeleton_skin_set(skin);
    DRAW_HEALTH = 0;
    FACE_LEFT = 0;
    hit_point = instance_create(x + 96, y - 6, obj_Hit_Point_32);
    of(hit_point)[parent] = id;
    child_damage = 0;
    hx = x + 64;
    hy = y - 32;
    target = ds_queue_create();
    pemitt_above = part_emitter_create(global.parsys_above);
    rp_left = x + 64;
    rp_right = x + 128;
    rp_top = y - 128;
    rp_bottom = y;
    my_particle = spr_Part_DS_Rock;
    trigger_type = 9;
    trigger_time = 1 * room_speed;
}

EVENT(obj_Drill_Spawn_Left, Destroy)
{
    event_inherited();
    ds_queue_destroy(target);
    part_emitter_destroy(global.parsys_above, pemitt_above);
}

EVENT(obj_Drill_Spawn_Left, Room_Start)
{
    if (FACE_LEFT) {
        str_facing = "_left";
        particle_dir_min = 114;
        particle_dir_max = 158;
        skeleton_animation_set("idle_left");
        rp_left = x;
        rp_right = x + 64;
    } else {
        str_facing = "";
        particle_dir_min = 22;
        particle_dir_max = 66;
    }
    // The skin's particle sprite and type are recorded; the rock burst keeps to its own.
    Value letter = string_copy(skin, 1, 1);
    spawn_particle = global.part_DS_Rock;
    if (letter == "C") {
        part_sprite = spr_Part_DS_Crystal;
        spawn_particle = global.part_DS_Crystal;
    } else if (letter == "S") {
        part_sprite = spr_Part_DS_Stone;
    } else if (letter == "D") {
        part_sprite = spr_Part_DS_Deep;
    } else if (letter == "I") {
        part_sprite = spr_Part_DS_Ice;
    } else {
        part_sprite = spr_Part_DS_Rock;
    }
    skeleton_skin_set(skin);
}

FILE_LOCAL_BEGIN
void SwitchOn()
{
    STATE = OPEN;
    DRAW_HEALTH = 1;
    trigger_type = 9;
    alarm[11] = trigger_time;
}
FILE_LOCAL_END;

EVENT(obj_Drill_Spawn_Left, Alarm, 10) { SwitchOn(); }

EVENT(obj_Drill_Spawn_Left, Alarm, 9) { SwitchOn(); }

// Empty: it replaces the hatch's close timer, so a drill never closes.
EVENT(obj_Drill_Spawn_Left, Alarm, 0) {}

EVENT(obj_Drill_Spawn_Left, Alarm, 11)
{
    Value queue = ds_queue_create();
    ds_queue_copy(queue, target);
    while (!ds_queue_empty(queue)) {
        temp_target = ds_queue_dequeue(queue);
        SignalAlarm(temp_target, trigger_type.Int(), 1);
    }
    ds_queue_destroy(queue);
}

EVENT(obj_Drill_Spawn_Left, End_Step)
{
    if (child_damage > 0) {
        my_damage = child_damage;
        child_damage = 0;
    }
    Value wasAlive = IS_ALIVE;
    event_inherited();
    if (wasAlive && !IS_ALIVE) {
        WITH(hit_point) { instance_destroy(); }
    }
}

EVENT(obj_Drill_Spawn_Left, User, 15)
{
    skeleton_attachment_set(FACE_LEFT ? "L_Hole" : "Hole", -1);
    part_type_sprite(global.part_DS_Rock, my_particle, false, false, true);
    part_type_direction(global.part_DS_Rock, particle_dir_min, particle_dir_max, 0, 0);
    part_emitter_region(global.parsys_above, pemitt_above, rp_left, rp_right, rp_top, rp_bottom, ps_shape_ellipse,
                        ps_distr_linear);
    part_emitter_burst(global.parsys_above, pemitt_above, global.part_DS_Rock, 17);
    part_type_sprite(global.part_DS_Rock, spr_Part_DS_Rock, false, false, true);
    part_type_direction(global.part_DS_Rock, 0, 360, 0, 0);
}

EVENT(obj_Drill_Spawn_Left, Animation_End)
{
    Value ended = skeleton_animation_get();
    if (FACE_LEFT) ended = string_copy(ended, 1, string_length(ended) - 5);
    bool dead = STATE == DEAD;
    auto next = [&](const char* name) { skeleton_animation_set(Value(name) + str_facing); };
    if (ended == "idle") {
        if (STATE == IDLE) {
            next("idle");
        } else if (STATE == OPEN || dead) {
            next("open");
            event_user(15);
        }
    } else if (ended == "open" || ended == "idle_open") {
        if (dead) {
            next("explode");
            audio_play_sound_on(s_emit, snd_Spawner_Death, 0, 70);
        } else {
            next("idle_open");
        }
    } else if (ended == "explode" || ended == "dead_idle") {
        next("dead_idle");
    }
}

EVENT(obj_Drill_Spawn_Left, Draw) { event_inherited(); }
