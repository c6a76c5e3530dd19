// The second AI mover's state machine, every Step: choosing an area, travelling there, guarding a
// formation spot and patrolling on, closing in, side-steps out and back, chasing, waiting near the player
// with short excursions, and the return from a dodge.
#include "game/kit/Kit.h"

// Runs one handler per Step, picked by STATE, and a handler hands over by writing STATE for the
// next Step. MOVE, MELEE and SCOUTING travel along a path started with ai_start_path, while the
// formation walk, side-steps, excursions and dodges shift phy_position_x and phy_position_y
// directly. EVADE is entered from Begin Step and DODGE from End Step; MELEE, CHASING, SCOUTING and
// SPAWNING are closed by the End of Path event. EVADE and EXPLORE share the evade_start and
// evade_vec fields.
VARIABLES(AM_CHASER, AM_HUNTER, AM_MELEE, AM_SCOUT, ATTACK_PLAYER, CAN_CHASE, CAN_DODGE, CAN_FORM_UP, CHASING,
          DODGE, DODGE_STATE, EVADE, EVADE_OUT, EXPLORE, GUARD, HOLD_POSITION, IDLE, IS_ALIVE, LOS_TO_PLAYER,
          MELEE, MOVE, MOVE_TO_PLAYER, PATH_FOUND, PAUSED, PREPARE_TO_CHASE, SCOUTING, SEARCH, SPAWNING, SPRINT,
          STATE, WATCH_PRIORITY, area_target, current_speed, decceleration, defend_area_list, dodge_vec_x,
          dodge_vec_y, dodge_x, dodge_y, drone_slow_speed, drone_speed, evade_ang, evade_speed, evade_start_x,
          evade_start_y, evade_to_x, evade_to_y, evade_vec_x, evade_vec_y, form_pos, hold_position_range,
          link_list, move_vec_x, move_vec_y, patrol_count, patrol_time, player_pos_x, player_pos_y,
          player_route_area, target_sub_x, target_sub_y);
SCRIPTS(ai_make_path, ai_make_path_xy, ai_move_to_player, ai_search, ai_start_path);

FILE_LOCAL_BEGIN

bool Inside(const Value& area)
{
    return x >= of(area)[bbox_left] && x <= of(area)[bbox_right] && y >= of(area)[bbox_top] &&
           y <= of(area)[bbox_bottom];
}

void Idle()
{
    PATH_FOUND = 0;
    if (AM_HUNTER) {
        // Shuffling first makes the choice random among the watched areas that can be reached.
        ds_list_shuffle(defend_area_list);
        for (Value i = 0; i < ds_list_size(defend_area_list); i += 1) {
            Value area = ds_list_find_value(defend_area_list, i);
            if (!(of(area)[WATCH_PRIORITY] > 0.5)) continue;
            area_target = area;
            PATH_FOUND = ai_make_path(area_target);
            if (PATH_FOUND) {
                ai_start_path();
                STATE = MOVE;
                CAN_DODGE = 1;
                break;
            }
        }
    }
    if (PATH_FOUND == 0) {
        area_target = instance_nearest(x, y, obj_Ai_Defend_Area);
        // A room with no defend area (the test rooms) leaves the drone idle: no area to plan a path to.
        if (!instance_exists(area_target)) return;
        ai_make_path(area_target);
        ai_start_path();
        STATE = MOVE;
        CAN_DODGE = 1;
    }
}

void Move()
{
    CAN_DODGE = 1;
    // Arrival is judged by position, not by the path's end, so the path has to be stopped here
    // before guarding.
    if (Inside(area_target)) {
        path_end();
        STATE = GUARD;
        SPRINT = 0;
    } else {
        current_speed += decceleration;
        if (current_speed > drone_speed) current_speed = drone_speed;
        path_speed = current_speed;
    }
    if (LOS_TO_PLAYER && AM_SCOUT) {
        PATH_FOUND = ai_make_path_xy(global.player_pos_x, global.player_pos_y);
        if (PATH_FOUND) {
            ai_start_path();
            STATE = SCOUTING;
        }
    }
    // The checks after arrival do not return, so the last one that applies wins: a chase replaces
    // a GUARD or SCOUTING set just above.
    if (AM_CHASER && CAN_CHASE) {
        ai_move_to_player();
        STATE = CHASING;
    }
}

void Guard()
{
    CAN_DODGE = 1;
    // A target read from an empty link list is not a number; the nearest defend area replaces it
    // before a field is read through it.
    if (!is_real(area_target)) {
        show_debug_message("Area Target is not a number");
        area_target = instance_nearest(x, y, obj_Ai_Defend_Area);
    }
    // A unit released without a free slot (a burst over its spawner's range) has no spot to hold: it
    // stays where it is inside the area and patrols on; so does one whose area keeps no formation spots
    // (a despawner or a player area it was sent to).
    if (form_pos >= 0 && instance_exists(area_target) && is_array(of(area_target)[form_pos])) {
        // The first form_pos is the area's array of spots, the second this mover's slot in it; 0
        // and 1 are x and y.
        target_sub_x = of(area_target)[form_pos][form_pos][0];
        target_sub_y = of(area_target)[form_pos][form_pos][1];
    } else {
        target_sub_x = x;
        target_sub_y = y;
    }
    CAN_FORM_UP = 1;
    Value d = point_distance(x, y, target_sub_x, target_sub_y);
    // The walk to the spot is a straight line without path-finding, so a far spot behind a wall is
    // given up. The handler goes on from here, and a sighting, chase or patrol below can still
    // replace IDLE.
    if (d > 300 && collision_line(x, y, target_sub_x, target_sub_y, obj_Blockout_Col_Parent, false, true) != noone) {
        CAN_FORM_UP = 0;
        STATE = IDLE;
    }
    if (d > drone_speed && CAN_FORM_UP) {
        Value dir = point_direction(x, y, target_sub_x, target_sub_y);
        move_vec_x = lengthdir_x(1, dir);
        move_vec_y = lengthdir_y(1, dir);
        phy_position_x += move_vec_x * current_speed;
        phy_position_y += move_vec_y * current_speed;
        current_speed -= decceleration;
        if (current_speed < drone_slow_speed) current_speed = drone_slow_speed;
    }
    if (LOS_TO_PLAYER) {
        if (AM_MELEE) {
            PATH_FOUND = ai_make_path_xy(global.player_pos_x, global.player_pos_y);
            if (PATH_FOUND) {
                ai_start_path();
                STATE = MELEE;
            }
        }
        return;
    }
    if (AM_CHASER && CAN_CHASE) {
        ai_move_to_player();
        STATE = CHASING;
        return;
    }
    // Reached only with no player in sight and no chase starting, so the wait does not run down
    // during either.
    patrol_count -= 1;
    if (patrol_count > 0) return;
    patrol_count = patrol_time;
    Value links = of(area_target)[link_list];
    // An area that keeps no links (a despawner or a player area the unit was sent to) has no neighbour.
    if (!is_real(links)) return;
    // A hunter takes the neighbour at the index the area keeps in player_route_area. The others
    // draw one at random, with - 1 because irandom includes its upper bound.
    if (AM_HUNTER) area_target = ds_list_find_value(links, of(area_target)[player_route_area]);
    else area_target = ds_list_find_value(links, irandom(ds_list_size(links) - 1));
    // A neighbour read from an empty link list is no area: the next Step repairs it.
    if (is_real(area_target) && ai_make_path(area_target) > 0.5) {
        ai_start_path();
        STATE = MOVE;
    }
}

void Melee()
{
    // From 50 pixels outwards the path alone carries the mover; nearer, it also homes in on the
    // player's present position, since the path was planned to an earlier one.
    if (point_distance(x, y, global.player_pos_x, global.player_pos_y) >= 50) return;
    Value dir = point_direction(x, y, global.player_pos_x, global.player_pos_y);
    move_vec_x = lengthdir_x(1, dir);
    move_vec_y = lengthdir_y(1, dir);
    Value nx = phy_position_x + move_vec_x * drone_speed, ny = phy_position_y + move_vec_y * drone_speed;
    if (place_free(nx, ny)) {
        phy_position_x = nx;
        phy_position_y = ny;
    }
}

void Evade()
{
    if (EVADE_OUT) {
        phy_position_x += evade_vec_x * evade_speed;
        phy_position_y += evade_vec_y * evade_speed;
        // A step has to stay shorter than the 10-pixel window around the spot, or the mover could
        // jump across it; Create sets evade_speed to 3.
        if (point_distance(x, y, evade_to_x, evade_to_y) < 5) EVADE_OUT = 0;
    } else {
        phy_position_x -= evade_vec_x * evade_speed;
        phy_position_y -= evade_vec_y * evade_speed;
        if (point_distance(x, y, evade_start_x, evade_start_y) < 5) STATE = PREPARE_TO_CHASE ? CHASING : IDLE;
    }
}

void HoldPosition()
{
    if (point_distance(x, y, global.player_pos_x, global.player_pos_y) < hold_position_range) {
        if (ai_search() > 0.5) {
            STATE = EXPLORE;
            SEARCH = 1;
            // The excursion borrows the side-step's fields: evade_ang is read once ai_search has
            // succeeded, and the start is kept for the way back.
            evade_vec_x = lengthdir_x(1, evade_ang);
            evade_vec_y = lengthdir_y(1, evade_ang);
            evade_start_x = x;
            evade_start_y = y;
        }
    } else {
        STATE = IDLE;
    }
}

void Explore()
{
    if (SEARCH) {
        phy_position_x += evade_vec_x * drone_slow_speed;
        phy_position_y += evade_vec_y * drone_slow_speed;
        if (point_distance(x, y, evade_to_x, evade_to_y) < 5) SEARCH = 0;
    } else {
        phy_position_x -= evade_vec_x * drone_slow_speed;
        phy_position_y -= evade_vec_y * drone_slow_speed;
        if (point_distance(x, y, evade_start_x, evade_start_y) < 5) STATE = HOLD_POSITION;
    }
}

void Dodge()
{
    phy_position_x += dodge_vec_x * drone_speed;
    phy_position_y += dodge_vec_y * drone_speed;
    if (point_distance(x, y, dodge_x, dodge_y) >= 5) return;
    // Starting the dodge ended the path, so a mover that was travelling needs a new one; a guard
    // walks back to its spot by itself.
    if (DODGE_STATE == MOVE) {
        if (ai_make_path(area_target) > 0.5) {
            ai_start_path();
            STATE = MOVE;
        } else {
            STATE = IDLE;
        }
    } else if (DODGE_STATE == GUARD) {
        STATE = GUARD;
    } else {
        STATE = IDLE;
    }
}

FILE_LOCAL_END;

EVENT(obj_Ai_Mover_Mk2, Step)
{
    if (global.PAUSED || !IS_ALIVE) return;
    // Cleared here and raised again by the handlers that allow a dodge; End Step reads it later in
    // the same step, when damage is taken.
    CAN_DODGE = 0;
    // SPAWNING has an empty branch so that the final else does not turn it into IDLE before the
    // path's end does.
    Value state = STATE;
    if (state == IDLE) Idle();
    else if (state == MOVE) Move();
    else if (state == GUARD) Guard();
    else if (state == MOVE_TO_PLAYER) {
        event_user(3);
        STATE = MOVE;
    } else if (state == ATTACK_PLAYER) {
    } else if (state == MELEE) Melee();
    else if (state == EVADE) Evade();
    else if (state == SCOUTING) CAN_DODGE = 1;
    else if (state == SPAWNING) {
    } else if (state == CHASING) CAN_DODGE = 1;
    else if (state == HOLD_POSITION) HoldPosition();
    else if (state == EXPLORE) Explore();
    else if (state == DODGE) Dodge();
    else STATE = IDLE;
}
