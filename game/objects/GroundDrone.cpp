// The ground drones' driving, schedule, damage, coins and drawing.
#include "game/objects/GroundDrone.h"

#include "game/objects/DroneShot.h"

#include "game/kit/Kit.h"

// Drives a ground drone back and forth along its floor and fires by a schedule while the ship is
// near. Hits gather in my_damage until End Step takes them from the health and sets hit, which
// Draw turns into one red frame. Running out of health destroys the drone, and Destroy drops its
// coins.
VARIABLES(coins_carried, count_limit, fire_burst_limit, fire_burst_rate, fire_pattern, fire_range, fire_rate,
          fire_spread, g_player_id, hit, move_left, my_damage, my_health, player_pos_x, player_pos_y, player_range,
          shot_count, tank_speed);

namespace ground_drone {

void Create(double health, double range, double rate, double burstRate)
{
    FILE_NAMES(fire_burst_limit, fire_burst_rate, fire_pattern, fire_rate);
    coins_carried = 3;
    my_health = health;
    my_damage = 0;
    hit = 0;
    move_left = 1;
    tank_speed = 1;
    fire_range = range;
    fire_rate = rate;
    fire_pattern = 0;
    fire_burst_limit = 1;
    fire_burst_rate = burstRate;
    drone::BuildSchedule();
}

void Step(void (*fire)())
{
    FILE_NAMES(count_limit, fire_pattern, global, shot_count);
    if (move_left) {
        // The way must be clear 40 pixels ahead and something must lie 10 pixels lower there, so
        // the drone turns at walls and at ledges.
        if (place_empty(x - 40, y) && !place_empty(x - 40, y + 10))
            phy_position_x -= tank_speed;
        else
            move_left = 0;
    }
    // Tested again rather than as an else: a drone stopped on the left tries the right in the same
    // step. Stopped on both sides, it ends with move_left at 1, unmoved.
    if (!move_left) {
        if (place_empty(x + 40, y) && !place_empty(x + 40, y + 10))
            phy_position_x += tank_speed;
        else
            move_left = 1;
    }
    if (!instance_exists(global.g_player_id)) return;
    player_range = point_distance(x, y, global.player_pos_x, global.player_pos_y);
    if (!(player_range <= fire_range)) return;
    // A 0 entry is a pause of one step. With count_limit 4, entry 3 is followed by entry 0.
    if (shot_count[fire_pattern] == 0) {
        fire_pattern += 1;
        if (fire_pattern == count_limit) {
            show_debug_message("T: End of firing pattern, resetting.");
            fire_pattern = 0;
        }
        return;
    }
    fire();
    fire_pattern += 1;
    if (fire_pattern == count_limit) fire_pattern = 0;
}

void EndStep()
{
    if (my_damage > 0) {
        my_health -= my_damage;
        my_damage = 0;
        hit = 1;
    }
    if (my_health <= 0) instance_destroy();
}

void Destroy()
{
    for (Value d = 0; d < coins_carried; d += 1) instance_create(x, y, obj_Drop_Coin);
}

void Draw()
{
    Value xs = move_left ? Value(image_xscale) : -image_xscale;
    if (hit > 0.5) {
        draw_sprite_ext(sprite_index, image_index, x, y, xs, image_yscale, image_angle, 255, image_alpha);
        hit = 0;
    } else {
        draw_sprite_ext(sprite_index, image_index, x, y, xs, image_yscale, image_angle, image_blend, image_alpha);
    }
}

} // namespace ground_drone
