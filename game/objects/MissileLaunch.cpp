// The missile launchers' shared steps.
#include "game/objects/MissileLaunch.h"

// Arm starts the countdown on alarm 0, and Launch creates the missile and hands it its parent,
// target and way point. TakeDamage is separate and only lowers my_health; acting on zero health is
// left to the caller.
VARIABLES(HAS_MISSILE, a, hit, launch_time, missile, missile_target, missile_type, my_damage, my_health, parent,
          target_id, way_x, way_y);
SCRIPTS(arw_add);

namespace missile_launch {

void Arm()
{
    alarm[0] = launch_time;
    HAS_MISSILE = 1;
}

void Launch(double dx, double dy, bool fire)
{
    show_debug_message("Missile target list");
    if (ds_list_empty(target_id)) show_debug_message("Error; no targets.");
    for (a = 0; a < ds_list_size(target_id); a += 1) show_debug_message(string(ds_list_find_value(target_id, a)));
    missile = instance_create(x + dx, y + dy, Value(missile_type.Int()));
    if (fire) skeleton_animation_set("fire");
    arw_add(missile);
    of(missile)[parent] = id;
    // Shuffling and taking entry 0 makes the random draw; the launcher's own list stays in the new
    // order.
    ds_list_shuffle(target_id);
    of(missile)[missile_target] = ds_list_find_value(target_id, 0);
    of(missile)[way_x] = way_x;
    of(missile)[way_y] = way_y;
    HAS_MISSILE = 1;
}

void TakeDamage()
{
    FILE_NAMES(hit, my_damage, my_health);
    if (my_damage > 0) {
        my_health -= my_damage;
        // Cleared so that one hit is not charged again next step.
        my_damage = 0;
        hit = 1;
    }
}

} // namespace missile_launch
