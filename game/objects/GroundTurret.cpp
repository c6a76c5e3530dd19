// The ground turrets' aimed shot.
#include "game/objects/GroundTurret.h"

#include "game/kit/Kit.h"

// Makes a bullet at the turret's gun point, then aims and pushes it from the bullet's own scope.
VARIABLES(bullet_direction, fire_spread, gun_x, gun_y, new_bullet, player_pos_x, player_pos_y, tweak_x, tweak_y);

namespace ground_turret {

void AimedShot(int32_t object, double force)
{
    FILE_NAMES(fire_spread, global);
    new_bullet = instance_create(gun_x, gun_y, object);
    // With fire_spread 10, random(20) rounds to 0..20, giving -10..10.
    of(new_bullet)[tweak_x] = round(kit::fn::random(fire_spread * 2)) - fire_spread;
    of(new_bullet)[tweak_y] = round(kit::fn::random(fire_spread * 2)) - fire_spread;
    WITH(new_bullet)
    {
        bullet_direction = point_direction(x, y, global.player_pos_x + tweak_x, global.player_pos_y + tweak_y);
        // Heading 90, straight up, gives rotation 0, where the negative local y force also points
        // up.
        phy_rotation = 90 - bullet_direction;
        phy_bullet = true;
        physics_apply_local_force(0, 0, 0, -force);
    }
}

} // namespace ground_turret
