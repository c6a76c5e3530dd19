// The second AI mover's record: its variables, state numbers and resources as made, what it gives back to
// its spawner when it goes, the hum that starts a step after it, its place on the radar list, and the
// plain mover's death.
#include "game/kit/Kit.h"
#include "game/objects/OwnedHandles.h"

// Sets a mover up with defaults and releases what it holds when it goes. Create allocates two
// lists, an audio emitter and a hit point instance, and Destroy gives them back along with the
// path. The spawner fills in parent, spawned_by, form_pos and HAS_SHIELD after Create has run, and
// Destroy uses parent and form_pos to free the mover's place there. Death reaches Destroy through
// User 9, which End Step calls.
VARIABLES(AM_CHASER, AM_EVASIVE, AM_HUNTER, AM_MELEE, AM_SCOUT, AM_SIGNALLER, ATTACK_PLAYER, CAN_CHASE, CAN_DODGE,
          CHASING, DEAD, DEMOVE, DESPAWN, DODGE, DODGE_STATE, DRAW_HEALTH, EVADE, FACE_RIGHT, EVADE_OUT, EXPLORE, GUARD,
          HAD_LOS, HAS_SHIELD, HIT, HOLD_POSITION, IDLE, IMMUNE, IS_ALIVE, LOS_ALPHA, LOS_TO_PLAYER, MELEE, MOVE,
          MOVE_TO_PLAYER, PATH_CHANGED, PAUSE_SET, PLAYER_FOUND, PLAYER_POSITION_KNOWN, PREPARE_TO_CHASE, SCOUTING,
          SHIELD_ON, SIGNAL_SENT, SPAWNING, SPRINT, STATE, ambient_loop, ambient_sound, area_target, buf_x, buf_y,
          child_damage, current_speed, decceleration, defend_area_list, despawn_list, drone_path, drone_slow_speed,
          drone_speed, evade_dist, evade_speed, evade_start_x, evade_start_y, evade_vec_x, evade_vec_y, falloff,
          form_pos, form_slot, hbar_height, hbar_inc, hbar_width, health_max, hit_count, hit_point, hit_time,
          hold_position_range, last_x, last_y, los_absolute, los_alpha, los_blink_rate, los_cooldown_count,
          los_cooldown_limit, los_count, los_sound, los_time, max_attack_range, move_vec_x, move_vec_y, my_damage,
          my_health, my_sound, parent, patrol_count, patrol_time, pause_x, pause_y, player_at_area,
          player_engage_range, player_near_count, player_near_count_found_limit, player_near_count_limit,
          pods_killed, range, rate, red_list, s_emit, shield_alpha, shield_power, spawn_list, spawned_by,
          stuck_check);

EVENT(obj_Ai_Mover_Mk2, Create)
{
    parent = noone;
    spawned_by = noone;
    // -1 means no formation slot; Guard and Destroy test for it before using the value as an
    // index.
    form_pos = -1;
    stuck_check = 0;
    evade_start_x = x;
    evade_start_y = y;
    evade_vec_x = x;
    evade_vec_y = y;
    move_vec_x = 0;
    move_vec_y = 0;
    hold_position_range = 150;
    hit_count = 0;
    hit_time = 6;
    last_x = x;
    buf_x = x;
    last_y = y;
    buf_y = y;
    max_attack_range = 600;

    defend_area_list = ds_list_create();
    // A snapshot: a defend area created after this mover is not in its list.
    WITH(obj_Ai_Defend_Area) { ds_list_add(other.defend_area_list, id); }

    area_target = noone;
    drone_path = noone;
    player_at_area = noone;
    despawn_list = ds_list_create();

    PATH_CHANGED = 0;
    IS_ALIVE = 1;
    IMMUNE = 0;
    // The state numbers must stay distinct, since STATE and DODGE_STATE are compared with these
    // fields.
    DEAD = -1;
    IDLE = 0;
    MOVE = 1;
    GUARD = 2;
    DESPAWN = 3;
    DEMOVE = 4;
    MOVE_TO_PLAYER = 5;
    ATTACK_PLAYER = 6;
    MELEE = 7;
    EVADE = 8;
    SCOUTING = 9;
    CHASING = 10;
    SPAWNING = 11;
    HOLD_POSITION = 12;
    EXPLORE = 13;
    DODGE = 14;
    STATE = IDLE;
    DODGE_STATE = IDLE;
    PLAYER_FOUND = 0;
    PLAYER_POSITION_KNOWN = 0;
    SIGNAL_SENT = 0;
    CAN_CHASE = 0;
    EVADE_OUT = 0;
    HAD_LOS = 0;
    PREPARE_TO_CHASE = 0;
    CAN_DODGE = 0;
    SPRINT = 0;
    HIT = 0;
    DRAW_HEALTH = 1;
    FACE_RIGHT = 0;

    event_user(7);

    LOS_TO_PLAYER = 0;
    los_absolute = 64;
    los_time = room_speed * 3;
    los_count = los_time;
    los_cooldown_limit = room_speed * 4;
    los_cooldown_count = los_cooldown_limit;
    los_alpha = 1;
    LOS_ALPHA = 0;
    PAUSE_SET = 0;
    pause_x = 0;
    pause_y = 0;
    health_max = 5;
    my_health = health_max;
    my_damage = 0;
    hbar_width = 29;
    hbar_height = 4;
    // Pixels of bar per health point, 29 / 5 = 5.8 here; it must be worked out again if health_max
    // changes.
    hbar_inc = hbar_width / health_max;
    AM_HUNTER = 0;
    AM_MELEE = 0;
    AM_EVASIVE = 1;
    AM_SCOUT = 0;
    AM_CHASER = 0;
    AM_SIGNALLER = 0;
    patrol_time = room_speed * 5;
    patrol_count = patrol_time;
    player_near_count_found_limit = 6;
    player_near_count_limit = 2;
    player_near_count = 0;
    decceleration = 0.05;
    // Scaled so that the speed per second does not depend on room_speed: 3 pixels per step at 30
    // and 1.5 at 60 both give 90 pixels a second.
    drone_speed = (30 / room_speed) * 3;
    current_speed = drone_speed;
    drone_slow_speed = 30 / room_speed;
    player_engage_range = 500;
    los_blink_rate = 0.2;
    evade_speed = 3;
    evade_dist = 10;

    s_emit = audio_emitter_create();
    audio_emitter_position(s_emit, x, y, 0);
    range = 350;
    falloff = range * 0.5;
    rate = 3;
    // The model is set for the whole game, not for this emitter. With a reference distance of 175
    // and a rate of 3, the gain at 350 is (350 / 175) to the power -3, or 0.125.
    audio_falloff_set_model(audio_falloff_exponent_distance);
    audio_emitter_falloff(s_emit, falloff, range, rate);

    my_sound = snd_Gun_1;
    ambient_sound = snd_Ai_Ambient_1;
    ambient_loop = noone;
    los_sound = noone;
    // Alarm 4 reads ambient_sound a step later, so a value set in between is the one that plays.
    alarm[4] = 1;
    Value pick = irandom(3);
    if (pick == 0) my_sound = snd_Pod_Gun_1;
    else if (pick == 1) my_sound = snd_Pod_Gun_2;
    else if (pick == 2) my_sound = snd_Pod_Gun_3;
    else my_sound = snd_Pod_Gun_4;

    // A separate instance that Begin Step carries along and Destroy removes; its parent leads back
    // to the mover.
    hit_point = instance_create(x, y, obj_Hit_Point_32);
    of(hit_point)[parent] = id;

    child_damage = 0;
    shield_power = 0;
    SHIELD_ON = 0;
    shield_alpha = 0;
    HAS_SHIELD = 0;
}

EVENT(obj_Ai_Mover_Mk2, Destroy)
{
    ds_list_destroy(defend_area_list);
    ds_list_destroy(despawn_list);
    if (path_exists(drone_path)) path_delete(drone_path);
    WITH(hit_point) { instance_destroy(); }
    audio_emitter_free(s_emit);
    // A mover whose spawner has gone (or that had none) has no books to leave.
    if (instance_exists(parent)) {
        Value list = of(parent)[spawn_list];
        Value at = ds_list_find_index(list, id);
        // Leaving the list lowers the spawner's count, which makes room for another unit under
        // spawn_limit.
        if (at >= 0) ds_list_delete(list, at);
        // The spawner's slot search takes values above 0.5 as held, so -1 reads as free.
        if (form_pos >= 0) of(parent)[form_slot][form_pos] = -1;
    }
    WITH(obj_Achievement_Monitor) { pods_killed += 1; }
}

EVENT(obj_Ai_Mover_Mk2, Alarm, 4) { ambient_loop = audio_play_sound_on(s_emit, ambient_sound, 1, 100); }

EVENT(obj_Ai_Mover_Mk2, User, 7) { ds_list_add(global.red_list, id); }

// End Step calls this after it has stopped the sounds, cleared IS_ALIVE and set STATE to DEAD.
EVENT(obj_Ai_Mover_Mk2, User, 9) { instance_destroy(); }

// A room change removes it without its Destroy: its sound emitter goes here, and the sounds on it.
EVENT(obj_Ai_Mover_Mk2, Room_End) { s_emit = owned::FreeSoundEmitter(s_emit); }
