// The centurion's set-up, its objective entries, the damage its head hands on, its death and its drawing.
#include "game/kit/Kit.h"
#include "game/objects/OwnedHandles.h"

// Sets up a centurion that starts switched off, turns the damage gathered in child_damage into
// lost health, and at death strips its parts but leaves the instance in place. Create fills the
// fields that the later events read, and Room Start registers it if AM_OBJ has been set by then.
// End Step takes damage and handles death only while ALIVE is set; Draw shows the hit and counts
// its flash down.
VARIABLES(ALIVE, AM_OBJ, CAN_ATTACK, DEAD, IDLE, IS_ATTACKING, LEAN, MOVE_RIGHT, OBJ_POWER, OFF, ON_GROUND,
          ROAD_CLEAR, STATE, SWING_HIGH, TIPTOE, WALK, ang_to_p, arc_div, arc_num, attack_range, attack_time,
          bone_map, child_damage, col_power, col_shield, col_shoulder_1, col_shoulder_2, falloff, foot_X, foot_Y,
          force, force_x, force_y, hit, hit_count, hit_point, hit_time, move_buffer, move_range, move_x, my_damage,
          my_health, oh_offest_x, oh_offest_y, oh_type, parent, quad, range, rate, s_emit, shield_react_speed,
          shield_speed, shoulder_x, shoulder_y, swing_time, sword_damage, sword_hilt_x, sword_hilt_y, sword_point_x,
          sword_point_y);
SCRIPTS(arw_add, arw_del, draw_shadow, obj_add, obj_del);

// Replaces the parent's Create.
EVENT(obj_Miner_Centurion, Create)
{
    // These state numbers are instance fields, so they must be filled before STATE = OFF reads one
    // of them below.
    OFF = 0;
    IDLE = 1;
    WALK = 2;
    TIPTOE = 3;
    LEAN = 4;
    DEAD = 5;
    my_health = 50;
    my_damage = 0;
    child_damage = 0;
    hit = 0;
    hit_time = 6;
    hit_count = 0;
    STATE = OFF;
    ALIVE = 0;
    AM_OBJ = 0;
    OBJ_POWER = 1;
    range = 300;
    // 300 * 0.4 gives 120, the emitter's reference distance, where the sound starts to fade; range
    // is its maximum distance.
    falloff = range * 0.4;
    rate = 1;
    oh_offest_x = 0;
    oh_offest_y = 0;
    oh_type = 0;
    move_x = x;
    move_buffer = 44;
    move_range = 50;
    attack_range = 130;
    MOVE_RIGHT = 0;
    ROAD_CLEAR = 0;
    ON_GROUND = 0;
    CAN_ATTACK = 0;
    foot_X = x;
    foot_Y = y;
    shoulder_x = 0;
    shoulder_y = 0;
    shield_speed = 1;
    arc_div = 22.5;
    arc_num = 3;
    quad = 0;
    ang_to_p = 0;
    shield_react_speed = 1.5;
    IS_ATTACKING = 0;
    SWING_HIGH = 0;
    attack_time = 30;
    sword_point_x = x;
    sword_point_y = y;
    sword_hilt_x = x;
    sword_hilt_y = y;
    sword_damage = 5;
    force = 80;
    force_x = 0;
    force_y = 0;
    skeleton_animation_set("off");
    bone_map = ds_map_create();
    hit_point = instance_create(x, y, obj_Hit_Point_24);
    of(hit_point)[parent] = id;
    col_shoulder_1 = instance_create(x, y, obj_Anim_Col_Circle_Small);
    col_shoulder_2 = instance_create(x, y, obj_Anim_Col_Circle_Small);
    col_power = instance_create(x, y, obj_Anim_Col_Door);
    col_shield = instance_create(x, y, obj_Anim_Col_Cent_Shield);
    alarm[2] = 1;
    // Sets a blend for all 16 ordered pairs of shield_0 to shield_3, so a change of shield pose
    // eases over instead of jumping.
    for (Value i = 0; i <= 3; i += 1)
        for (Value j = 0; j <= 3; j += 1)
            skeleton_animation_mix("shield_" + string(i), "shield_" + string(j), shield_speed);
    s_emit = audio_emitter_create();
    audio_emitter_position(s_emit, x, y, 0);
    audio_emitter_falloff(s_emit, falloff, range, rate);
}

EVENT(obj_Miner_Centurion, Room_Start)
{
    // The duration comes in seconds and room_speed is steps per second, so swing_time is in steps:
    // 0.5 seconds at 60 gives 30.
    swing_time = skeleton_animation_get_duration("arm_on") * room_speed;
    // Create leaves AM_OBJ at 0, so registration waits for this event, by which time the placed
    // instance can have been given its own value.
    if (AM_OBJ > 0.5) {
        obj_add(id);
        arw_add(id);
    }
}

// The switch-on signal: the animation table wakes it at the next end of "off".
EVENT(obj_Miner_Centurion, Alarm, 10) { STATE = IDLE; }

EVENT(obj_Miner_Centurion, Alarm, 3) {}

// Only what the head hands on counts; the death removes the head, shoulders and shield.
EVENT(obj_Miner_Centurion, End_Step)
{
    if (ALIVE > 0.5) {
        // Damage put directly on the body is dropped here every step.
        my_damage = 0;
        if (child_damage > 0) {
            my_health -= child_damage;
            // Cleared once taken, or the same damage would be subtracted again on the next step.
            child_damage = 0;
            hit = 1;
            hit_count = hit_time;
            audio_play_sound_on(s_emit, snd_Centurian_Hit, 0, 66);
        }
    }
    // Clearing ALIVE keeps this from repeating: my_health stays at or below zero, but the next
    // step fails the first test.
    if (ALIVE == 1 && my_health <= 0) {
        STATE = DEAD;
        ALIVE = 0;
        WITH(hit_point) { instance_destroy(); }
        WITH(col_shoulder_1) { instance_destroy(); }
        WITH(col_shoulder_2) { instance_destroy(); }
        WITH(col_shield) { instance_destroy(); }
        if (AM_OBJ > 0.5) {
            obj_del(id);
            arw_del(id);
        }
    }
}

EVENT(obj_Miner_Centurion, Destroy)
{
    audio_emitter_free(s_emit);
    ds_map_destroy(bone_map);
}

EVENT(obj_Miner_Centurion, Draw)
{
    draw_shadow();
    image_blend = hit > 0.5 ? 255 : 16777215;
    draw_self();
    // A hit sets the count to 6 in End Step, before drawing, so six draws are tinted; the sixth
    // brings the count to 0 and clears hit.
    hit_count -= 1;
    if (hit_count <= 0) hit = 0;
}

EVENT(obj_Miner_Centurion, Draw_GUI) {}

// A room change removes it without its Destroy: its sound emitter goes here, and the sounds on it.
EVENT(obj_Miner_Centurion, Room_End) { s_emit = owned::FreeSoundEmitter(s_emit); }
