// The ice geyser: a vent that erupts in bursts of four ice lumps, seven steps apart, with a puff of cyan
// smoke, then rests.
#include "game/kit/Kit.h"

#include <cmath>

// Alarm 0 drives the whole cycle: each ring throws one lump and sets the alarm again, with
// spawn_count choosing the short gap or the long rest. Lumps leave at steps 90, 97, 104 and 111,
// and the next burst starts at 201.
VARIABLES(emmitter_x, emmitter_y, my_parent, new_ice, reset_time, spawn_count, spawn_limit, spawn_space,
          thrust_Force, xt, yt);

EVENT(obj_Ice_Geyser, Create)
{
    spawn_count = 0;
    spawn_limit = 4;
    spawn_space = 7;
    reset_time = 90;
    alarm[0] = reset_time;
    emmitter_x = x + lengthdir_x(32, image_angle);
    emmitter_y = y + lengthdir_y(32, image_angle);
}

EVENT(obj_Ice_Geyser, Alarm, 0)
{
    if (irandom(2) - 2 > 0.5)
        new_ice = instance_create(emmitter_x, emmitter_y, obj_Ice_Lump);
    else
        new_ice = instance_create(emmitter_x, emmitter_y, obj_Ice_Lump_Small);
    // Set before the WITH block, where the lump is self and finds the vent's angle through
    // my_parent.
    of(new_ice)[my_parent] = id;
    WITH(new_ice)
    {
        Value direction_ = of(my_parent)[image_angle] + irandom(16) - 8;
        // Half of thrust_Force plus a random whole part of the other half: 100 gives 50 to 100, 5
        // gives 2.5 to 4.5.
        Value strength = thrust_Force / 2 + irandom(std::trunc((thrust_Force / 2).Real()));
        xt = lengthdir_x(strength, direction_);
        yt = lengthdir_y(strength, direction_);
        physics_apply_local_force(x, y, xt, yt);
    }
    effect_create_above(ef_smoke, emmitter_x, emmitter_y, 0, 16776960);
    spawn_count += 1;
    if (spawn_count < spawn_limit) {
        alarm[0] = spawn_space;
    } else {
        spawn_count = 0;
        alarm[0] = reset_time;
    }
}
