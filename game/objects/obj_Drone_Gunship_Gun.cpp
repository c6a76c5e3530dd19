// The gunship's gun pod: turns its barrel to the ship and fires bursts of two shots while the ship is
// within reach below the gunship.
#include "game/objects/DroneShot.h"
#include "game/objects/GunshipDrone.h"
#include "game/objects/GunshipPod.h"

#include "game/kit/Kit.h"

VARIABLES(fire_arc_max, fire_arc_min, fire_burst_limit, fire_burst_rate, fire_pattern, fire_range, fire_rate,
          fire_spread, g_player_id, gun_direction, hit, is_on, my_damage, my_health, my_parent, parent_x, parent_y,
          player_in_arc, player_in_range, player_pos_x, player_pos_y, player_range);

EVENT(obj_Drone_Gunship_Gun, Create)
{
    my_health = 22;
    my_damage = 0;
    hit = 0;
    my_parent = 0;
    gun_direction = 3;
    parent_x = 0;
    parent_y = 0;
    is_on = 1;
    player_in_range = 0;
    player_in_arc = 0;
    fire_arc_min = 20;
    fire_arc_max = 160;
    fire_range = 220;
    fire_rate = 14;
    fire_pattern = 0;
    fire_burst_limit = 2;
    fire_burst_rate = 2;
    fire_spread = 35;
    drone::BuildSchedule();
}

EVENT(obj_Drone_Gunship_Gun, Begin_Step) { gunship::TurnGun(parent_x.Real(), parent_y.Real()); }

EVENT(obj_Drone_Gunship_Gun, Step)
{
    if (!is_on || !instance_exists(global.g_player_id)) return;
    Value px = global.player_pos_x, py = global.player_pos_y;
    player_range = point_distance(x, y, px, py);
    player_in_range = player_range <= fire_range ? 1 : 0;
    Value d = point_direction(px, py, parent_x, parent_y);
    player_in_arc = d > fire_arc_min && d < fire_arc_max ? 1 : 0;
    if (player_in_range == 1 && player_in_arc == 1) drone::ScheduleStep(px, py);
}

EVENT(obj_Drone_Gunship_Gun, End_Step) { gunship_pod::TakeHits("Gunship gun hit", "Gun damaged"); }
EVENT(obj_Drone_Gunship_Gun, Draw) { gunship_pod::Draw(gun_direction.Real()); }
EVENT(obj_Drone_Gunship_Gun, Destroy) {}
