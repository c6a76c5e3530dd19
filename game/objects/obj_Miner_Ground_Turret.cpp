// The miners' ground gun: a shell that swings half a turn open while it fires two drone bullets in each
// cycle of 100 steps, at the ship in the half circle on its muzzle side.
#include "game/objects/MinerTurret.h"

#include "game/kit/Kit.h"

// Builds two tables in Create, both indexed by the step within a cycle: shot_count marks the steps
// that fire and armour_dir holds the shell's angle. The shared turret code runs the gun and takes
// the damage, while End Step reads the shell table to decide whether the armour covers the gun.
// Changing a rate or burst value moves both tables together, since they are cut at the same
// points.
VARIABLES(GUN_ON, HAS_ARMOUR, armour_dir, armour_dir_start, armour_frame, armour_pos, armour_speed, count,
          count_limit, fire_arc_max, fire_arc_min, fire_burst_limit, fire_burst_rate, fire_pattern, fire_range,
          fire_rate, fire_spread, gun_dir, gun_x, gun_y, hit, my_damage, my_health, shot_count);

EVENT(obj_Miner_Ground_Turret, Create)
{
    my_health = 2;
    my_damage = 0;
    hit = 0;
    gun_dir = 0;
    HAS_ARMOUR = 0;
    GUN_ON = 1;
    gun_x = x + lengthdir_x(12, image_angle + 90);
    gun_y = y + lengthdir_y(12, image_angle + 90);
    armour_frame = 0;
    fire_range = 300;
    fire_arc_min = 0;
    fire_arc_max = 360;
    fire_rate = 70;
    fire_pattern = 0;
    fire_burst_limit = 2;
    fire_burst_rate = 15;
    fire_spread = 30;
    count_limit = fire_rate + fire_burst_limit * fire_burst_rate;
    for (count = 0; count < fire_rate * 0.5; count += 1) shot_count[count] = 0;
    for (count = fire_rate * 0.5; count < count_limit; count += 1) shot_count[count] = 0;
    // Marks every 15th step from 35 to the end: 35, 50, 65, 80 and 95. The next loop wipes from 65
    // on, leaving the two shots at 35 and 50, so it must come second.
    for (count = fire_rate * 0.5; count < count_limit; count += fire_burst_rate) shot_count[count] = 1;
    for (count = fire_rate * 0.5 + fire_burst_limit * fire_burst_rate; count < count_limit; count += 1) shot_count[count] = 0;
    armour_dir_start = image_angle;
    armour_pos = armour_dir_start - 180;
    armour_speed = 12;
    count = 0;
    // Filled backwards from the moment of firing: entry 35 is fully open at -180 from the start
    // angle, each earlier entry is 12 degrees nearer, and entries 20 down to 0 are closed.
    for (count = fire_rate * 0.5; count > -1; count -= 1) {
        armour_dir[count] = armour_pos;
        armour_pos += armour_speed;
        if (armour_pos > armour_dir_start) armour_pos = armour_dir_start;
    }
    // Holds the shell open through the burst; the loop below overwrites the part from 65 on.
    for (count = fire_rate * 0.5; count < count_limit; count += 1) armour_dir[count] = armour_dir_start - 180;
    armour_pos = armour_dir_start - 180;
    // The closing swing: open at 65, shut at 80 after 15 moves of 12 degrees, and held there to
    // 99.
    for (count = fire_rate * 0.5 + fire_burst_limit * fire_burst_rate; count < count_limit; count += 1) {
        armour_dir[count] = armour_pos;
        armour_pos += armour_speed;
        if (armour_pos > armour_dir_start) armour_pos = armour_dir_start;
    }
}

EVENT(obj_Miner_Ground_Turret, Room_Start)
{
    // Narrows the full circle set in Create to the half turn around the muzzle, which points at
    // image_angle + 90.
    fire_arc_min = image_angle;
    fire_arc_max = image_angle + 180;
}

EVENT(obj_Miner_Ground_Turret, Step) { miner_turret::Step(false, true, gun_x, gun_y); }

EVENT(obj_Miner_Ground_Turret, End_Step)
{
    // Armour counts while the shell is less than 45 degrees from closed: 36 degrees away protects,
    // 48 does not. That leaves the gun bare on entries 24 to 76.
    HAS_ARMOUR = (armour_dir[armour_frame] < armour_dir_start + 45 && armour_dir[armour_frame] > armour_dir_start - 45) ? 1 : 0;
    miner_turret::TakeDamage();
}

EVENT(obj_Miner_Ground_Turret, Draw) {}
