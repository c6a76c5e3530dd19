// The radar's dish: scans on its own and pans toward the gunship while it is within range.
#include "game/kit/Kit.h"

#include <cmath>

// Step measures the distance to the player's global position and stores the flag and angle from
// which Draw chooses between the panning sprite and the dish's own.
VARIABLES(player_pos_x, player_pos_y, radar_range, radar_sprite, tracking_player, turn_to);

EVENT(obj_Radar_Dish, Create)
{
    radar_range = 200;
    tracking_player = 0;
    turn_to = 0;
    radar_sprite = 0;
}

EVENT(obj_Radar_Dish, Step)
{
    Value d = point_distance(x, y, global.player_pos_x, global.player_pos_y);
    if (d <= radar_range) {
        tracking_player = 1;
        turn_to = point_direction(x, y, global.player_pos_x, global.player_pos_y);
        show_debug_message("Radar turning to: " + string(turn_to));
    } else {
        tracking_player = 0;
    }
}

EVENT(obj_Radar_Dish, Draw)
{
    if (tracking_player) {
        // Cycles frames 0 to 3, one per draw; leaving range resets the counter, so the next pan
        // starts at frame 0.
        Value frame = std::fmod(radar_sprite.Real(), 4.0);
        draw_sprite_ext(spr_radar_dish_pan, frame, x, y, 1, 1, turn_to, 16777215, 1);
        radar_sprite += 1;
    } else {
        radar_sprite = 0;
        draw_self();
    }
}
