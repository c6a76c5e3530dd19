// A drone turret: bursts of drone shots at the ship inside its arc and range, a red flash when hit, and
// at no health a console line and deactivation.
#include "game/objects/DroneTurret.h"
#include "game/objects/DroneShot.h"

#include "game/kit/Kit.h"

// Fires at the ship in bursts and takes damage at the end of the step. Step measures range and arc
// and advances the shared firing schedule only when both fit; the pattern otherwise holds its
// place and resumes there. hit carries a damaging step over to the next Draw.
VARIABLES(coins_carried, fire_arc_max, fire_arc_min, fire_burst_limit, fire_burst_rate, fire_pattern, fire_range,
          fire_rate, fire_spread, g_player_id, game_running, hit, my_damage, my_health, player_in_arc,
          player_in_range, player_pos_x, player_pos_y, player_range);

namespace drone_turret {

void Create(double arcMin, double arcMax)
{
    FILE_NAMES(coins_carried, hit, my_damage, my_health);
    coins_carried = 3;
    fire_range = 350;
    fire_arc_min = arcMin;
    fire_arc_max = arcMax;
    fire_rate = 30;
    fire_pattern = 0;
    fire_burst_limit = 4;
    fire_burst_rate = 3;
    fire_spread = 30;
    // Reads the fire rate and burst values, so it has to follow their assignment.
    drone::BuildSchedule();
    my_health = 5;
    my_damage = 0;
    hit = 0;
}

void Step()
{
    FILE_NAMES(global);
    // Without a ship or a running game, the last range and arc results stay as they were.
    if (!instance_exists(global.g_player_id) || static_cast<int64_t>(Value(global.game_running).Real()) <= 0) return;
    player_range = point_distance(x, y, global.player_pos_x, global.player_pos_y);
    player_in_range = player_range <= fire_range ? 1 : 0;
    // The angle is taken from the ship to the turret, so a ship straight below reads 90 and the
    // arc limits must be given in that sense.
    Value seen = point_direction(global.player_pos_x, global.player_pos_y, x, y);
    // Both bounds are excluded and the arc cannot cross 0: limits of 350 and 10 would match no
    // angle.
    player_in_arc = (seen > fire_arc_min && seen < fire_arc_max) ? 1 : 0;
    if (player_in_range == 1 && player_in_arc == 1) drone::ScheduleStep(global.player_pos_x, global.player_pos_y);
}

void EndStep()
{
    FILE_NAMES(hit, my_damage, my_health);
    if (my_damage > 0) {
        my_health -= my_damage;
        my_damage = 0;
        hit = 1;
    }
    if (my_health <= 0) {
        show_debug_message("Drone Turret dead");
        sprite_index = spr_Drone_Turret_Destroyed;
        instance_deactivate_object(id);
    }
}

void Draw()
{
    FILE_NAMES(hit);
    if (hit > 0.5) {
        draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle, 255, image_alpha);
        // Cleared once shown, so a single hit tints a single drawing.
        hit = 0;
    } else {
        draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle, image_blend, image_alpha);
    }
}

void Destroy()
{
    FILE_NAMES(coins_carried);
    for (Value i = 0; i < coins_carried; i += 1) instance_create(x, y, obj_Drop_Coin);
}

} // namespace drone_turret
