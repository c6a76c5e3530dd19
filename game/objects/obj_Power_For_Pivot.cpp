// The power node a pivot carries: it takes no damage and turns with its pivot, its light riding along.
#include "game/kit/Kit.h"

VARIABLES(CAN_DAMAGE, LIGHT_ON, last_rot, light, light_x, light_y, parent);

EVENT(obj_Power_For_Pivot, Create)
{
    event_inherited();
    CAN_DAMAGE = 0;
}

EVENT(obj_Power_For_Pivot, End_Step)
{
    phy_rotation = of(parent)[last_rot];
    if (LIGHT_ON > 0.5) {
        of(light)[x] = x + light_x;
        of(light)[y] = y + light_y;
    }
}
