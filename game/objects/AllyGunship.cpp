// The shooting allies' shared gun.
#include "game/objects/AllyGunship.h"

// Gives a shooting ally its timing, its choice of target and its round, all run with the ally as
// self. Ready counts on fire_count between calls, while InSight and Fire keep nothing on the ally.
VARIABLES(bullet_direction, fire_count, fire_rate, fire_spread, target_x, target_y, tweak_x, tweak_y);

namespace ally_gunship {

Value Fire(const Value& tx, const Value& ty)
{
    FILE_NAMES(bullet_direction, fire_spread, target_x, target_y, tweak_x, tweak_y);
    Value round_ = instance_create(x, y, obj_Bullet);
    // With fire_spread 5, random(10) rounds to 0 to 10, and the shift is -5 to 5.
    of(round_)[tweak_x] = kit::fn::round(kit::fn::random(fire_spread * 2)) - fire_spread;
    of(round_)[tweak_y] = kit::fn::round(kit::fn::random(fire_spread * 2)) - fire_spread;
    of(round_)[target_x] = tx;
    of(round_)[target_y] = ty;
    WITH(round_) {
        bullet_direction = point_direction(x, y, target_x + tweak_x, target_y + tweak_y);
        // Directions turn counterclockwise and physics rotation clockwise. An aim of 0 (right)
        // gives 90, which points the round's local up, where the force pushes, to the right.
        phy_rotation = 90 - bullet_direction;
        phy_bullet = 1;
        physics_apply_local_force(0, 0, 0, -kRoundForce);
    }
    return round_;
}

Value InSight(int32_t object, const Value& range)
{
    Value near = instance_nearest(x, y, object);
    if (near == noone) return noone;
    Value tx = of(near)[x], ty = of(near)[y];
    if (point_distance(x, y, tx, ty) > range) return noone;
    if (collision_line(x, y, tx, ty, obj_Blockout_Col_Parent, false, true) != noone) return noone;
    return near;
}

bool Ready()
{
    FILE_NAMES(fire_count, fire_rate);
    fire_count += 1;
    if (fire_count < fire_rate) return false;
    fire_count = 0;
    return true;
}

} // namespace ally_gunship
