// The drone tank: drives along its floor and fires spread-aimed bullets at the ship in range.
#include "game/objects/GroundDrone.h"

#include "game/kit/Kit.h"

VARIABLES(bullet_direction, fire_spread, new_bullet, player_pos_x, player_pos_y, tweak_x, tweak_y);

FILE_LOCAL_BEGIN
void Shoot()
{
    new_bullet = instance_create(x, y, obj_Drone_Bullet);
    of(new_bullet)[tweak_x] = round(kit::fn::random(fire_spread * 2)) - fire_spread;
    of(new_bullet)[tweak_y] = round(kit::fn::random(fire_spread * 2)) - fire_spread;
    WITH(new_bullet)
    {
        bullet_direction = point_direction(x, y, global.player_pos_x + tweak_x, global.player_pos_y + tweak_y);
        phy_rotation = 90 - bullet_direction;
        phy_bullet = true;
        physics_apply_local_force(0, 0, 0, -150);
    }
}
FILE_LOCAL_END;

EVENT(obj_Drone_Tank, Create)
{
    ground_drone::Create(8, 170, 8, 1);
    fire_spread = 26;
}
EVENT(obj_Drone_Tank, Step) { ground_drone::Step(Shoot); }
EVENT(obj_Drone_Tank, End_Step) { ground_drone::EndStep(); }
EVENT(obj_Drone_Tank, Destroy) { ground_drone::Destroy(); }
EVENT(obj_Drone_Tank, Draw) { ground_drone::Draw(); }
EVENT(obj_Drone_Tank, Collision, obj_Player) {}
EVENT(obj_Drone_Tank, Collision, obj_Blockout_Parent) {}
