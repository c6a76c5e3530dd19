// The drones' firing schedule and their shot.
#include "game/objects/DroneShot.h"

#include "game/kit/Kit.h"

// Builds a table of hold and fire entries and walks it one entry per call, keeping the place in
// fire_pattern. BuildSchedule must run after the fire values are set and before the first
// ScheduleStep.
VARIABLES(bullet_direction, count_limit, fire_burst_limit, fire_burst_rate, fire_pattern, fire_rate, fire_spread,
          new_bullet, shot_count, tweak_x, tweak_y);

namespace drone {

void BuildSchedule()
{
    // With fire_rate 30, limit 4 and burst rate 3 this gives 42 entries, with shots at 30, 33, 36
    // and 39.
    count_limit = fire_rate + fire_burst_limit * fire_burst_rate;
    Value bound = fire_rate + fire_burst_limit * fire_burst_rate;
    for (Value i = 0; i < fire_rate; i += 1) shot_count[i] = 0;
    for (Value i = fire_rate; i < bound; i += 1) shot_count[i] = 0;
    for (Value i = fire_rate; i < bound; i += fire_burst_rate) shot_count[i] = 1;
}

void ScheduleStep(const kit::Value& aimX, const kit::Value& aimY)
{
    if (shot_count[fire_pattern] == 0) {
        fire_pattern += 1;
        if (fire_pattern == count_limit) {
            show_debug_message("T: End of firing pattern, resetting.");
            fire_pattern = 0;
        }
        return;
    }
    new_bullet = instance_create(x, y, obj_Drone_Bullet);
    // A spread of 30 gives offsets from -30 to 30.
    of(new_bullet)[tweak_x] = round(kit::fn::random(fire_spread * 2)) - fire_spread;
    of(new_bullet)[tweak_y] = round(kit::fn::random(fire_spread * 2)) - fire_spread;
    WITH(new_bullet)
    {
        bullet_direction = point_direction(x, y, aimX + tweak_x, aimY + tweak_y);
        // Physics rotation runs clockwise and directions anticlockwise. Aiming right (0) gives 90,
        // which turns the upward local force to the right.
        phy_rotation = 90 - bullet_direction;
        phy_bullet = true;
        physics_apply_local_force(0, 0, 0, -150);
    }
    fire_pattern += 1;
    if (fire_pattern == count_limit) fire_pattern = 0;
}

} // namespace drone
