// The miners' drone-family gun: its armour opens through six frames while it fires two drone bullets in
// each cycle of 100 steps; it leaves a wreck when it dies.
#include "game/objects/MinerTurret.h"

#include "game/kit/Kit.h"

// Fills two tables indexed by the step of the firing cycle, shot_count for the shots and
// armour_pattern for the armour's stage, which share their fields with miner_turret. Step runs the
// gun through that namespace, and End_Step works out HAS_ARMOUR before damage is taken. Destroy
// leaves the wreck at the gun's own angle.
VARIABLES(GUN_ON, HAS_ARMOUR, armour_count, armour_frame, armour_pattern, armour_speed, count, count_limit, f,
          fire_arc_max, fire_arc_min, fire_burst_limit, fire_burst_rate, fire_pattern, fire_range, fire_rate,
          fire_spread, gun_dir, hit, my_damage, my_health, shot_count);

EVENT(obj_Miner_Turret, Create)
{
    gun_dir = 0;
    HAS_ARMOUR = 0;
    GUN_ON = 1;
    armour_frame = 0;
    fire_range = 260;
    fire_arc_min = 0;
    fire_arc_max = 360;
    fire_rate = 70;
    fire_pattern = 0;
    fire_burst_limit = 2;
    fire_burst_rate = 15;
    fire_spread = 55;
    count_limit = fire_rate + fire_burst_limit * fire_burst_rate;
    for (count = 0; count < fire_rate; count += 1) shot_count[count] = 0;
    for (count = fire_rate; count < count_limit; count += 1) shot_count[count] = 0;
    // With fire_rate 70, two shots and 15 steps between them, the marks fall on steps 70 and 85.
    for (count = fire_rate; count < count_limit; count += fire_burst_rate) shot_count[count] = 1;
    count = 0;
    armour_count = 4;
    armour_frame = 0;
    armour_speed = 4;
    armour_pattern[0] = 0;
    // Stages 4 to 1 fill steps 0 to 15 and 0 the rest. The last pass starts at 52 and writes up to
    // 55, so the closing loop, which starts at 54, has to come after this one.
    for (count = 0; count < fire_rate - armour_speed * 4; count += armour_speed) {
        if (armour_count > 0) {
            for (f = 0; f < armour_speed; f += 1) armour_pattern[count + f] = armour_count;
            armour_count -= 1;
        } else {
            for (f = 0; f < armour_speed; f += 1) armour_pattern[count + f] = 0;
        }
    }
    armour_count = 1;
    for (count = fire_rate - armour_speed * 4; count < fire_rate; count += armour_speed) {
        for (f = 0; f < armour_speed; f += 1) armour_pattern[count + f] = armour_count;
        armour_count += 1;
    }
    for (count = fire_rate; count < count_limit; count += 1) armour_pattern[count] = 5;
    my_health = 2;
    my_damage = 0;
    hit = 0;
}

EVENT(obj_Miner_Turret, Destroy)
{
    Value w = instance_create(x, y, obj_Miner_Turret_Destroyed);
    of(w)[phy_rotation] = phy_rotation;
}

EVENT(obj_Miner_Turret, Step) { miner_turret::Step(true, false, Value(x), Value(y)); }

EVENT(obj_Miner_Turret, End_Step)
{
    // Stages 0 to 2 count as armoured, which is entries 8 to 61 of the table.
    HAS_ARMOUR = armour_pattern[armour_frame] < 3 ? 1 : 0;
    miner_turret::TakeDamage();
}

EVENT(obj_Miner_Turret, Collision, obj_WayPoint) {}
EVENT(obj_Miner_Turret, Draw) {}
