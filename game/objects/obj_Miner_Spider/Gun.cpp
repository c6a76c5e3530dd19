// The miner spider's plasma gun: a shot at the gun tip aimed at the ship with a random offset, and the
// reload.
#include "game/kit/Kit.h"

VARIABLES(GUN_READY, bullet_direction, fire_rate, fire_spread, gun_x, gun_y, new_bullet, player_pos_x,
          player_pos_y, tweak_x, tweak_y);

EVENT(obj_Miner_Spider, Alarm, 0)
{
    new_bullet = instance_create(gun_x, gun_y, obj_Ai_Bullet_Plasma);
    of(new_bullet)[tweak_x] = round(kit::fn::random(2 * fire_spread)) - fire_spread;
    of(new_bullet)[tweak_y] = round(kit::fn::random(2 * fire_spread)) - fire_spread;
    WITH(new_bullet)
    {
        bullet_direction = point_direction(x, y, global.player_pos_x + tweak_x, global.player_pos_y + tweak_y);
        phy_rotation = 90 - bullet_direction;
        phy_bullet = 1;
        physics_apply_local_force(0, 0, 0, -400);
    }
    GUN_READY = 0;
    alarm[1] = fire_rate;
}

EVENT(obj_Miner_Spider, Alarm, 1) { GUN_READY = 1; }
