// The shrapnel ring of the rockets and bombs.
#include "game/objects/ShrapnelRing.h"

#include "game/kit/Kit.h"

// Spawns shrapnel in an even circle; new_bullet is left holding the last piece.
VARIABLES(damage_step, new_bullet);

namespace shot {

void ShrapnelRing(int count, int life, double step)
{
    FILE_NAMES(new_bullet);
    // Dividing a Value keeps the fraction: 16 pieces stand 22.5 degrees apart.
    Value angle = 0, inc = Value(360) / count;
    for (int i = 0; i < count; ++i) {
        new_bullet = instance_create(x, y, obj_Bomb_Shrapnel);
        of(new_bullet)[phy_rotation] = angle;
        // Needs the rotation set above, which turns the same local force outward for each piece.
        WITH(new_bullet) { physics_apply_local_force(0, 0, 0, 5); }
        of(new_bullet)[alarm][0] = life;
        of(new_bullet)[damage_step] = step;
        angle += inc;
    }
}

} // namespace shot
