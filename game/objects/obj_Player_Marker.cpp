// The player marker: stands for the ship's position, jumping onto the ship once it is more than 100
// pixels away.
#include "game/kit/Kit.h"

VARIABLES(player_max_range, player_pos_x, player_pos_y);

EVENT(obj_Player_Marker, Create) { player_max_range = 100; }

EVENT(obj_Player_Marker, Step)
{
    Value d = point_distance(x, y, global.player_pos_x, global.player_pos_y);
    if (d > player_max_range) {
        x = global.player_pos_x;
        y = global.player_pos_y;
        show_debug_message("Player marker repositioned.");
    }
}
