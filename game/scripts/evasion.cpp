// Where an enemy that sees the player's ship can break to: an escape point roughly across the line to
// the ship, a short dodge 45 degrees off it, and the older evasion that probes free space beside the
// enemy. The side argument (above 0.5) turns counter-clockwise from the direction to the ship.
#include "game/scripts/AiClearance.h"

// Probes points around the calling enemy at angles measured from its direction to the ship, and
// answers 1 or 0. The chosen point is left in the enemy's own variables. The line and dodge checks
// write it only for a clear point, so after a 0 the variables still hold an earlier target. The
// old evasion runs the stepped check itself and switches the enemy's state.
VARIABLES(EVADE, EVADE_OUT, STATE, dodge_vec_x, dodge_vec_y, dodge_x, dodge_y, evade_dist, evade_start_x,
          evade_start_y, evade_step, evade_to_x, evade_to_y, player_pos_x, player_pos_y);
SCRIPTS(ai_evade_check_stepped, coin_flip);

using ai_clearance::ClearTo;

FILE_LOCAL_BEGIN
Value DirectionToPlayer() { return point_direction(x, y, global.player_pos_x, global.player_pos_y); }
FILE_LOCAL_END;

SCRIPT(ai_evade_check_line)
{
    Value base = DirectionToPlayer(), direction, turn;
    if (argument[0] > 0.5) {
        direction = base + irandom_range(60, 120);
        turn = 10;
    } else {
        direction = base - irandom_range(60, 120);
        turn = -10;
    }
    Value found = 0, passes = 0;
    while (found == 0) {
        Value best = 0;
        // Keeps the farthest clear probe, even past blocked nearer ones; an argument of 6 probes
        // 16 to 80 pixels out.
        for (Value i = 1; i < argument[1]; i += 1) {
            Value distance = 16 * i;
            Value cx = x + lengthdir_x(distance, direction), cy = y + lengthdir_y(distance, direction);
            if (ClearTo(cx, cy)) {
                best = distance;
                evade_to_x = cx;
                evade_to_y = cy;
            }
        }
        if (best > 0) found = 1;
        direction += turn;
        passes += 1;
        // Ends the search after eleven passes: a start 60 degrees off the ship's direction is last
        // tried at 160.
        if (passes > 10) break;
    }
    RETURN(found);
}

SCRIPT(ai_dodge_set)
{
    Value base = DirectionToPlayer(), direction, turn;
    if (argument[0] > 0.5) {
        direction = base + 45;
        turn = 10;
    } else {
        direction = base - 45;
        turn = -10;
    }
    Value result = 0;
    // Seven tries 48 pixels out, from 45 to 105 degrees off the ship's direction; the first clear
    // one wins.
    for (int tries = 0; tries < 7; ++tries) {
        Value cx = x + lengthdir_x(48, direction), cy = y + lengthdir_y(48, direction);
        if (ClearTo(cx, cy)) {
            dodge_vec_x = lengthdir_x(1, direction);
            dodge_vec_y = lengthdir_y(1, direction);
            dodge_x = cx;
            dodge_y = cy;
            result = 1;
            break;
        }
        direction += turn;
    }
    RETURN(result);
}

SCRIPT(ai_evade_check_stepped)
{
    evade_start_x = x;
    evade_start_y = y;
    Value direction = DirectionToPlayer() + (argument[0] > 0.5 ? 90 : -90);
    Value free_probes = 0;
    // evade_dist counts probes and evade_step spaces them: 4 and 16 probe at 0, 16, 32 and 48
    // pixels.
    for (Value i = 0; i < evade_dist; i += 1) {
        evade_to_x = x + lengthdir_x(i * evade_step, direction);
        evade_to_y = y + lengthdir_y(i * evade_step, direction);
        if (place_free(evade_to_x, evade_to_y)) free_probes += 1;
    }
    RETURN(free_probes > 0 ? 1 : 0);
}

SCRIPT(ai_old_evade)
{
    Value side = coin_flip();
    // The opposite side is probed only when the first fails, since each check overwrites
    // evade_to_x and evade_to_y.
    if (ai_evade_check_stepped(side) == 1 || ai_evade_check_stepped(!side) == 1) {
        path_end();
        STATE = EVADE;
        EVADE_OUT = 1;
    }
}
