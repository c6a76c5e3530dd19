// The first AI mover's state machine, one case a step, and the states its paths close.
#include "game/kit/Kit.h"

// Moves the mover through its round: IDLE picks an area, MOVE travels there, GUARD takes a slot
// and later returns to IDLE, or breaks off to MELEE or CHASING. Travel is done by paths, while
// guarding, evading, exploring and the last stretch of a melee shift the physics position
// directly. STATE is shared with the sensing step, which can replace it before this event runs.
// Some states end only when their path does, in End_Of_Path.
VARIABLES(AM_CHASER, AM_HUNTER, AM_MELEE, ATTACK_PLAYER, CAN_CHASE, CAN_FORM_UP, CAN_REACH, CHASE_SET, CHASING,
          DEBUG_GUARD_HAS_AREA, DEMOVE, DESPAWN, EVADE, EVADE_OUT, EXPLORE, GUARD, HOLD_POSITION, IDLE, IS_ALIVE,
          LOS_TO_PLAYER, MELEE, MOVE, MOVE_TO_PLAYER, PAUSED, PLAYER_NEAR, PLAYER_NEAR_AREA, PREPARE_TO_CHASE,
          SCOUTING, SEARCH, SPAWNING, STATE, area_list, area_target, current_speed, decceleration, dist_to_player,
          drone_slow_speed, drone_speed, evade_ang, evade_speed, evade_start_x, evade_start_y, evade_to_x, evade_to_y,
          evade_vec_x, evade_vec_y, form_pos, g_player_id, hold_position_range, hunter_range, move_to_area,
          move_vec_x, move_vec_y, patrol_count, patrol_time, player_near_count, player_near_count_limit,
          player_pos_x, player_pos_y, target_sub_x, target_sub_y, target_x, target_y);
SCRIPTS(ai_make_path, ai_make_path_xy, ai_search, ai_start_path);

FILE_LOCAL_BEGIN

void MoveBy(const Value& dx, const Value& dy)
{
    phy_position_x += dx;
    phy_position_y += dy;
}

Value PlayerDistance() { return point_distance(x, y, global.player_pos_x, global.player_pos_y); }

// No reachable area: the defend-area object itself becomes the target (its first instance answers for
// it), and the mover heads for the nearest area.
void TargetAnyArea()
{
    Value nearest = instance_nearest(x, y, obj_Ai_Defend_Area);
    // A room without any defend area has no first instance to stand for the object: the mover keeps no
    // area and chooses again.
    if (nearest == noone) return;
    area_target = obj_Ai_Defend_Area;
    move_to_area = obj_Ai_Defend_Area;
    ai_make_path(nearest);
    ai_start_path();
}

void Idle()
{
    WITH(obj_Ai_Defend_Area)
    {
        // Inside this loop plain names belong to the area and other is the mover, so a hunter is
        // limited by the area's own hunter_range.
        if (!CAN_REACH) continue;
        if (other.AM_HUNTER) {
            if (dist_to_player < hunter_range) ds_list_add(other.area_list, id);
        } else {
            ds_list_add(other.area_list, id);
        }
    }
    Value n = ds_list_size(area_list);
    if (n > 0) {
        ds_list_shuffle(area_list);
        Value pick = ds_list_find_value(area_list, 0);
        // Avoids choosing the same area twice running when there is a choice: with A current and
        // [A, B] shuffled, B is taken, but a lone A is taken again.
        if (pick == area_target && n > 1) pick = ds_list_find_value(area_list, 1);
        area_target = pick;
        move_to_area = area_target;
        target_x = of(area_target)[x];
        target_y = of(area_target)[y];
        current_speed = drone_speed;
        if (ai_make_path(area_target) > 0.5)
            ai_start_path();
        else
            TargetAnyArea();
    } else {
        TargetAnyArea();
    }
    STATE = MOVE;
    // Emptied for the next visit, which appends to this list again.
    ds_list_clear(area_list);
}

void Move()
{
    if (move_to_area == noone) {
        STATE = IDLE;
        return;
    }
    Value area = move_to_area;
    // Arrival means being anywhere inside the area's box, not at the end of the path. The rest of
    // the path is dropped, as Guard moves the body itself and the two would pull against each
    // other.
    if (point_in_rectangle(x, y, of(area)[bbox_left], of(area)[bbox_top], of(area)[bbox_right], of(area)[bbox_bottom])) {
        path_end();
        STATE = GUARD;
    }
}

void Guard()
{
    // Falls back on area_target. When both are noone, as after another mover's creation, the mover
    // returns to IDLE to choose again.
    if (move_to_area == noone) {
        move_to_area = area_target;
        DEBUG_GUARD_HAS_AREA = 1;
    }
    if (move_to_area == noone) {
        STATE = IDLE;
        DEBUG_GUARD_HAS_AREA = 0;
        return;
    }
    Value area = move_to_area, slot = form_pos;
    // The mover's form_pos is a row number in the area's table of the same name, with x in column
    // 0 and y in column 1.
    target_sub_x = of(area)[form_pos][slot][0];
    target_sub_y = of(area)[form_pos][slot][1];
    CAN_FORM_UP = 1;
    Value d = point_distance(x, y, target_sub_x, target_sub_y);
    // A wall in the way matters only beyond 300 pixels; nearer slots are approached without this
    // test.
    if (d > 300 && collision_line(x, y, target_sub_x, target_sub_y, obj_Blockout_Col_Parent, false, true) != noone) {
        CAN_FORM_UP = 0;
        STATE = IDLE;
    }
    // A slot closer than one full-speed step counts as reached, which prevents stepping back and
    // forth across it.
    if (d > drone_speed && CAN_FORM_UP) {
        Value dir = point_direction(x, y, target_sub_x, target_sub_y);
        move_vec_x = lengthdir_x(1, dir);
        move_vec_y = lengthdir_y(1, dir);
        MoveBy(move_vec_x * current_speed, move_vec_y * current_speed);
        current_speed -= decceleration;
        if (current_speed < drone_slow_speed) current_speed = drone_slow_speed;
    }
    if (area_target == global.g_player_id) area_target = instance_nearest(x, y, obj_Ai_Defend_Area);
    PLAYER_NEAR_AREA = of(area)[PLAYER_NEAR];
    // These tests run even after a blocked slot has set IDLE above, so MELEE or CHASING can still
    // replace it.
    if (LOS_TO_PLAYER) {
        if (AM_MELEE && ai_make_path_xy(global.player_pos_x, global.player_pos_y) > 0.5) {
            ai_start_path();
            STATE = MELEE;
        }
    } else if (AM_CHASER && CAN_CHASE) {
        STATE = CHASING;
    } else {
        // Counts only steps without sight and without a chase. At zero the mover leaves for
        // another area, and the count is refilled for the next guard.
        patrol_count -= 1;
        if (patrol_count <= 0) {
            STATE = IDLE;
            patrol_count = patrol_time;
            player_near_count = player_near_count_limit;
        }
    }
}

void Melee()
{
    // From 50 pixels outward the path alone carries the charge. Inside that, the mover also steps
    // straight at the player's current position, provided the spot ahead is free.
    if (!(PlayerDistance() < 50)) return;
    Value dir = point_direction(x, y, global.player_pos_x, global.player_pos_y);
    move_vec_x = lengthdir_x(1, dir);
    move_vec_y = lengthdir_y(1, dir);
    if (place_free(phy_position_x + move_vec_x * drone_speed, phy_position_y + move_vec_y * drone_speed))
        MoveBy(move_vec_x * drone_speed, move_vec_y * drone_speed);
}

void Evade()
{
    if (EVADE_OUT) {
        MoveBy(evade_vec_x * evade_speed, evade_vec_y * evade_speed);
        // Exact arrival is unlikely with fixed steps, so within 5 pixels is enough. At a speed of
        // 3 a step cannot jump across that zone.
        if (point_distance(x, y, evade_to_x, evade_to_y) < 5) EVADE_OUT = 0;
    } else {
        MoveBy(-evade_vec_x * evade_speed, -evade_vec_y * evade_speed);
        if (point_distance(x, y, evade_start_x, evade_start_y) < 5) STATE = PREPARE_TO_CHASE ? Value(CHASING) : Value(IDLE);
    }
}

void Chasing()
{
    // One path per chase, aimed at where the player was when it began. End_Of_Path clears the flag
    // and moves on to HOLD_POSITION.
    if (CHASE_SET) return;
    if (ai_make_path_xy(global.player_pos_x, global.player_pos_y) > 0.5) {
        CHASE_SET = 1;
        ai_start_path();
    } else {
        STATE = IDLE;
    }
}

void HoldPosition()
{
    if (PlayerDistance() < hold_position_range) {
        // A failed search leaves the state alone, so it is tried again next step while the player
        // stays in range. A successful one reuses the evasion's vector and start point for the
        // trip out and back.
        if (ai_search() > 0.5) {
            STATE = EXPLORE;
            SEARCH = 1;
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
        MoveBy(evade_vec_x * drone_slow_speed, evade_vec_y * drone_slow_speed);
        if (point_distance(x, y, evade_to_x, evade_to_y) < 5) SEARCH = 0;
    } else {
        MoveBy(-evade_vec_x * drone_slow_speed, -evade_vec_y * drone_slow_speed);
        // Back at the start it holds position again, from where another search may follow.
        if (point_distance(x, y, evade_start_x, evade_start_y) < 5) STATE = HOLD_POSITION;
    }
}

FILE_LOCAL_END;

EVENT(obj_Ai_Mover, Step)
{
    // Also keeps DEAD away from the final else, which would turn it into IDLE.
    if (global.PAUSED || !IS_ALIVE) return;
    if (STATE == IDLE) Idle();
    else if (STATE == MOVE) Move();
    else if (STATE == GUARD) Guard();
    else if (STATE == DESPAWN || STATE == DEMOVE) {
    } else if (STATE == MOVE_TO_PLAYER) {
        event_user(3);
        STATE = MOVE;
    } else if (STATE == ATTACK_PLAYER) {
    } else if (STATE == MELEE) Melee();
    else if (STATE == EVADE) Evade();
    else if (STATE == SCOUTING || STATE == SPAWNING) {
    } else if (STATE == CHASING) Chasing();
    else if (STATE == HOLD_POSITION) HoldPosition();
    else if (STATE == EXPLORE) Explore();
    else STATE = IDLE;
}

EVENT(obj_Ai_Mover, End_Of_Path)
{
    path_end();
    if (STATE == MELEE) STATE = IDLE;
    if (STATE == CHASING) {
        CHASE_SET = 0;
        STATE = HOLD_POSITION;
    }
    // MOVE has no case here, since Move decides arrival by the area's box.
    if (STATE == SCOUTING) STATE = IDLE;
    if (STATE == SPAWNING) STATE = IDLE;
}
