// The floating pieces' shared events.
#include "game/objects/FloatingPiece.h"

VARIABLES(buoyancy_cap, in_water, l_push, player_Damage, r_push, water_y);

namespace floating_piece {

void Create()
{
    FILE_NAMES(player_Damage);
    player_Damage = 0;
    in_water = 0;
    water_y = 0;
    buoyancy_cap = 55;
}

void EnterWater()
{
    FILE_NAMES(other);
    in_water = 1;
    water_y = other.y - 2 * sprite_get_height(sprite_index);
}

void Step()
{
    if (phy_rotation > 70) phy_rotation = 70;
    if (phy_rotation < -70) phy_rotation = -70;
    if (y < water_y) {
        in_water = 0;
        water_y = 0;
    }
    if (in_water == 1) {
        // The push grows with the depth and has no bound: buoyancy_cap never acts on a force of -50 or less.
        Value force = -50 - (y - water_y);
        r_push = phy_rotation * 0.005 + 0.5;
        l_push = 1 - r_push;
        physics_apply_force(x - 10, y, 0, force * l_push);
        physics_apply_force(x + 10, y, 0, force * r_push);
    }
}

} // namespace floating_piece
