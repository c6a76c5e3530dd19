// The miner guns' engagement, firing cycle, shot and damage.
#include "game/objects/MinerTurret.h"

#include "game/kit/Kit.h"

// Step checks range, then arc, then GUN_ON, and only when all three hold moves fire_pattern one
// place through shot_count, where a zero entry is a step without a shot. armour_frame follows
// fire_pattern, so the armour keeps time with the firing. TakeDamage relies on HAS_ARMOUR having
// been decided before it runs.
VARIABLES(GUN_ON, HAS_ARMOUR, armour_frame, bullet_direction, count_limit, fire_arc_max, fire_arc_min,
          fire_pattern, fire_range, fire_spread, g_player_id, game_running, gun_dir, hit, my_damage, my_health,
          new_bullet, player_in_arc, player_in_range, player_pos_x, player_pos_y, player_range, shot_count,
          tweak_x, tweak_y);

namespace miner_turret {

void Step(bool fromPlayer, bool wraps, const Value& muzzleX, const Value& muzzleY)
{
    FILE_NAMES(global);
    if (instance_exists(global.g_player_id) && global.game_running) {
        player_range = point_distance(x, y, global.player_pos_x, global.player_pos_y);
        if (player_range <= fire_range) {
            player_in_range = 1;
        } else {
            player_in_range = 0;
            armour_frame = 20;
            // Leaving the range restarts the cycle; leaving only the arc holds it where it is.
            fire_pattern = 0;
        }
        Value d = fromPlayer ? point_direction(global.player_pos_x, global.player_pos_y, x, y)
                             : point_direction(x, y, global.player_pos_x, global.player_pos_y);
        if (wraps) {
            player_in_arc = 0;
            if (d > fire_arc_min && d < fire_arc_max) player_in_arc = 1;
            // For an arc from 300 to 420, a direction of 350 passes the test above and 30 passes
            // here, being below 60.
            if (fire_arc_max >= 360 && d < fire_arc_max - 360) player_in_arc = 1;
        } else {
            player_in_arc = (d > fire_arc_min && d < fire_arc_max) ? 1 : 0;
        }
        if (player_in_range && player_in_arc && GUN_ON) {
            if (shot_count[fire_pattern] == 0) {
                fire_pattern += 1;
                if (fire_pattern == count_limit) {
                    show_debug_message("T: End of firing pattern, resetting.");
                    fire_pattern = 0;
                }
                armour_frame = fire_pattern;
            } else {
                new_bullet = instance_create(muzzleX, muzzleY, obj_Drone_Bullet);
                // A fire_spread of 10 gives a whole offset from -10 to 10 on each axis.
                of(new_bullet)[tweak_x] = round(kit::fn::random(fire_spread * 2)) - fire_spread;
                of(new_bullet)[tweak_y] = round(kit::fn::random(fire_spread * 2)) - fire_spread;
                WITH(new_bullet)
                {
                    bullet_direction = point_direction(x, y, global.player_pos_x + tweak_x, global.player_pos_y + tweak_y);
                    // Physics rotation runs clockwise and point_direction anticlockwise. A target
                    // to the right, direction 0, gives rotation 90, which turns the local upward
                    // force to the right.
                    phy_rotation = 90 - bullet_direction;
                    phy_bullet = 1;
                    physics_apply_local_force(0, 0, 0, -150);
                }
                fire_pattern += 1;
                if (fire_pattern == count_limit) fire_pattern = 0;
                armour_frame = fire_pattern;
            }
        }
    }
    gun_dir = point_direction(x, y, global.player_pos_x, global.player_pos_y);
}

void TakeDamage()
{
    if (my_damage > 0 && HAS_ARMOUR == 0) {
        my_health -= my_damage;
        hit = 1;
    }
    // Cleared even when the armour stopped it, so blocked damage is not saved up for the moment
    // the armour opens.
    my_damage = 0;
    if (my_health <= 0) {
        show_debug_message("Drone Turret dead");
        GUN_ON = 0;
        instance_destroy();
    }
}

} // namespace miner_turret
