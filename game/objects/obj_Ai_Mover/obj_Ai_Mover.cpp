// The first AI mover's record: its variables and state constants as made, what it undoes in its spawner
// when it goes, and damage with death at the end of each step.
#include "game/kit/Kit.h"
#include "game/objects/OwnedHandles.h"

// Create sets the values the other events rely on, including the state numbers they compare and
// the step counts they run down. Damage is gathered in my_damage and taken off once in End_Step,
// where death clears IS_ALIVE and so shuts down sensing and the state machine. Destroy then hands
// the formation slot and list entry back to the parent.
VARIABLES(AM_CHASER, AM_EVASIVE, AM_HUNTER, AM_MELEE, AM_RUNNER, AM_SCOUT, AM_SHIELD, ATTACK_PLAYER, BOBBLE,
          CAN_CHASE, CAN_FORM_UP, CHASE_SET, CHASING, DEAD, DEBUG_GUARD_HAS_AREA, DEMOVE, DESPAWN,
          DRAW_LOS_WARNING, EVADE, EVADE_ABLE, EVADE_LEFT, EVADE_OUT, EVADING, EXPLORE, GUARD, HAD_LOS,
          HOLD_POSITION, IDLE, IS_ALIVE, LOS_ALPHA, LOS_TO_PLAYER, MELEE, MELEE_ATTACK_ON, MOVE, MOVE_TO_PLAYER,
          NEXT_STATE, ON_PATH, PATH_CHANGED, PAUSE_SET, PLAYER_FOUND, PLAYER_IN_RANGE, PLAYER_NEAR_AREA,
          PLAYER_POSITION_KNOWN, PREPARE_TO_CHASE, SCOUTING, SEARCH, SHOULD_SLOW, SIGNAL_SENT, SPAWNING, STATE,
          area_list, area_target, decceleration, defend_area_list, despawn_list, drone_path, drone_slow_speed,
          drone_speed, current_speed, evade_count, evade_disengage_range, evade_dist, evade_speed, evade_start_x,
          evade_start_y, evade_step, evade_vec_x, evade_vec_y, falloff, form_pos, form_slot, hbar_height, hbar_inc,
          hbar_width, health_max, hold_position_range, los_absolute, los_alpha, los_blink_rate, los_cooldown_count,
          los_cooldown_limit, los_count, los_time, move_to_area, move_vec_x, move_vec_y, my_damage, my_health,
          my_impact, my_sound, parent, patrol_count, patrol_time, pause_x, pause_y, player_at_area,
          player_engage_range, player_near_count, player_near_count_found_limit, player_near_count_limit,
          player_pos_cooldown, player_pos_cooldown_rate, player_to_area_dist, range, rate, red_list, s_emit,
          slot_target, spawn_list, spawned_by, sprite_count, state_display_font, state_display_list, state_str,
          stuck_check);

// Indexed by state number, so the order must match the constants set in Create: entry 13, Explore,
// belongs to EXPLORE. A new state needs its text here and a higher count, both in this array and
// in the loop that copies it.
FILE_LOCAL_BEGIN
const char* const kStateText[14] = {"Idle",     "Move",     "Guard",    "Despawn", "Demove",   "Move to P", "Attack P",
                                    "Melee",    "Evade",    "Scouting", "Chasing", "Spawning", "Hold Pos",  "Explore"};
FILE_LOCAL_END;

EVENT(obj_Ai_Mover, Create)
{
    parent = noone;
    spawned_by = noone;
    // Means no formation slot; Destroy gives one back only from 0 upward.
    form_pos = -1;
    stuck_check = 0;
    slot_target = -1;
    evade_count = 3;
    evade_start_x = x;
    evade_vec_x = x;
    evade_start_y = y;
    evade_vec_y = y;
    move_vec_x = 0;
    move_vec_y = 0;
    // room_speed is steps per second, so this is two seconds' worth of steps. The other timers
    // below are built the same way.
    player_pos_cooldown_rate = room_speed * 2;
    player_pos_cooldown = player_pos_cooldown_rate;
    sprite_count = 0;
    hold_position_range = 150;

    defend_area_list = ds_list_create();
    // A list of the areas present now; areas created later are not added to it here.
    WITH(obj_Ai_Defend_Area) { ds_list_add(other.defend_area_list, id); }

    // A new mover sends every mover of the room, itself included, back to choosing an area.
    WITH(obj_Ai_Mover)
    {
        // STATE is left alone for the others. Move and Guard find no area and fall back to IDLE by
        // themselves.
        area_target = noone;
        move_to_area = noone;
        drone_path = noone;
        player_at_area = noone;
        ON_PATH = 0;
        // The new mover gets its own area_list and despawn_list from this loop too, so it cannot
        // be skipped even for a lone mover.
        area_list = ds_list_create();
        despawn_list = ds_list_create();
        PATH_CHANGED = 0;
    }

    IS_ALIVE = 1;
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
    // Lies outside the text table, which is harmless because Draw shows state text only while
    // IS_ALIVE is set, and death changes both together.
    DEAD = -1;
    STATE = IDLE;
    NEXT_STATE = IDLE;

    PLAYER_IN_RANGE = 0;
    PLAYER_FOUND = 0;
    PLAYER_POSITION_KNOWN = 0;
    SIGNAL_SENT = 0;
    PLAYER_NEAR_AREA = 0;
    BOBBLE = 0;
    MELEE_ATTACK_ON = 0;
    EVADE_LEFT = 0;
    EVADING = 0;
    CAN_CHASE = 0;
    CHASE_SET = 0;
    EVADE_OUT = 0;
    HAD_LOS = 0;
    DRAW_LOS_WARNING = 0;
    PREPARE_TO_CHASE = 0;
    ds_list_add(global.red_list, id);
    LOS_TO_PLAYER = 0;

    // Three seconds of sight confirm the player and four without it forget them. At 60 steps a
    // second that is 180 and 240 steps.
    los_time = room_speed * 3;
    los_count = los_time;
    los_cooldown_limit = room_speed * 4;
    los_cooldown_count = los_cooldown_limit;
    patrol_time = room_speed * 5;
    patrol_count = patrol_time;
    los_absolute = 64;
    player_engage_range = 500;
    health_max = 5;
    my_health = health_max;
    my_damage = 0;
    hbar_width = 29;
    hbar_height = 4;
    // Pixels per health point, 29 / 5 = 5.8. It is worked out once, so a later change to
    // health_max or hbar_width must set it again.
    hbar_inc = hbar_width / health_max;
    // With every role off, the mover only patrols and guards; the charge, scouting, evasion and
    // chase each wait for their flag.
    AM_HUNTER = 0;
    AM_MELEE = 0;
    AM_EVASIVE = 0;
    AM_SCOUT = 0;
    AM_CHASER = 0;
    AM_RUNNER = 0;
    AM_SHIELD = 0;
    player_near_count = 0;
    player_near_count_limit = 2;
    player_near_count_found_limit = 6;
    drone_speed = 3;
    drone_slow_speed = 1;
    current_speed = 0;
    decceleration = 0.05;
    evade_speed = 3;
    evade_dist = 10;
    evade_step = 8;
    evade_disengage_range = 400;
    player_to_area_dist = 120;
    SHOULD_SLOW = 0;
    EVADE_ABLE = 0;
    SEARCH = 0;
    CAN_FORM_UP = 0;
    DEBUG_GUARD_HAS_AREA = 0;
    PAUSE_SET = 0;
    pause_x = 0;
    pause_y = 0;
    los_alpha = 1;
    LOS_ALPHA = 0;
    los_blink_rate = 0.2;

    s_emit = audio_emitter_create();
    audio_emitter_position(s_emit, x, y, 0);
    range = 300;
    // 40 percent of the range, so 120 of 300 pixels is the reference distance handed to the
    // emitter.
    falloff = range * 0.4;
    rate = 1;
    audio_emitter_falloff(s_emit, falloff, range, rate);

    my_sound = snd_Gun_1;
    my_impact = snd_Impact_1;
    // irandom(3) gives 0 to 3 inclusive, so the final else is the case of 3 and the four sounds
    // are equally likely.
    Value pick = irandom(3);
    if (pick == 0) my_sound = snd_Pod_Gun_1;
    else if (pick == 1) my_sound = snd_Pod_Gun_2;
    else if (pick == 2) my_sound = snd_Pod_Gun_3;
    else my_sound = snd_Pod_Gun_4;

    for (int i = 0; i < 14; ++i) state_str[i] = kStateText[i];
    state_display_list = ds_list_create();
    state_display_font = fnt_Debug_1;
}

EVENT(obj_Ai_Mover, Destroy)
{
    // Stands before the early return so that the list is freed even when the parent has gone.
    ds_list_destroy(defend_area_list);
    // A mover whose spawner has gone has nothing to give back.
    if (!instance_exists(parent)) return;
    Value list = of(parent)[spawn_list];
    ds_list_delete(list, ds_list_find_index(list, id));
    // Marks the slot as free again in the parent's table.
    if (form_pos >= 0) of(parent)[form_slot][form_pos] = -1;
}

EVENT(obj_Ai_Mover, End_Step)
{
    // Damage of zero or less is ignored, so this cannot heal. With 5 health, damage of 2 leaves 3.
    // Clearing it afterwards stops one hit from counting again next step.
    if (my_damage > 0) my_health -= my_damage;
    my_damage = 0;
    // Testing IS_ALIVE makes the death run once, though health stays at or below zero. The path is
    // ended and STATE set before event 9 runs, so that event sees a mover already dead.
    if (my_health <= 0 && IS_ALIVE) {
        IS_ALIVE = 0;
        path_end();
        STATE = DEAD;
        event_user(9);
    }
    // Only reports the overlap; nothing is moved.
    if (collision_point(x, y, obj_Blockout_Col_Parent, true, true) != noone)
        show_debug_message("Ai Mover is on top of collision.");
}

// A room change removes it without its Destroy: its sound emitter goes here, and the sounds on it.
EVENT(obj_Ai_Mover, Room_End) { s_emit = owned::FreeSoundEmitter(s_emit); }
