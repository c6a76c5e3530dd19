// Routes on the level's fine path grid: planning to an instance or a point into the enemy's own path,
// setting off along it, both at once toward the player's ship, and a random clear point near the enemy
// for one that has lost the player.
#include "game/scripts/AiClearance.h"

VARIABLES(current_speed, drone_path, evade_ang, evade_to_x, evade_to_y, path_grid, player_pos_x,
          player_pos_y);
SCRIPTS(ai_make_path_xy, ai_start_path);

using ai_clearance::ClearTo;

FILE_LOCAL_BEGIN
// A new path from the enemy's position to the point, planned on the path grid with diagonal moves.
Value PlanTo(const Value& toX, const Value& toY)
{
    drone_path = path_add();
    return mp_grid_path(global.path_grid, drone_path, x, y, toX, toY, 1) > 0.5 ? 1 : 0;
}
FILE_LOCAL_END;

// A target that is gone (a despawner used up, an area destroyed) gives no path.
SCRIPT(ai_make_path) { RETURN(instance_exists(argument[0]) ? PlanTo(of(argument[0])[x], of(argument[0])[y]) : Value(0)); }

SCRIPT(ai_make_path_xy) { RETURN(PlanTo(argument[0], argument[1])); }

SCRIPT(ai_start_path)
{
    path_set_kind(drone_path, 1);
    path_set_precision(drone_path, 2);
    path_start(drone_path, current_speed, 0, 0);
}

SCRIPT(ai_move_to_player)
{
    if (ai_make_path_xy(global.player_pos_x, global.player_pos_y) == 1) {
        ai_start_path();
        RETURN(1);
    }
    RETURN(0);
}

SCRIPT(ai_search)
{
    evade_ang = irandom(360);
    Value best = 0;
    for (int i = 1; i <= 5; ++i) {
        Value distance = 16 * i;
        Value cx = x + lengthdir_x(distance, evade_ang), cy = y + lengthdir_y(distance, evade_ang);
        if (ClearTo(cx, cy)) {
            best = distance;
            evade_to_x = cx;
            evade_to_y = cy;
        }
    }
    RETURN(best > 0 ? 1 : 0);
}
