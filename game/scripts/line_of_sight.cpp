// Whether an enemy sees the player's ship: the line from the eye to the ship's position must miss the
// solid blockout, the destructible buildings and the capital-ship blockout (the caller's own mask never
// counts). The answer is kept in HAS_LOS and returned.
#include "game/kit/Kit.h"

VARIABLES(HAS_LOS, player_pos_x, player_pos_y);

FILE_LOCAL_BEGIN
Value LineOfSight(const Value& eyeX, const Value& eyeY)
{
    Value px = global.player_pos_x, py = global.player_pos_y;
    Value blockout = collision_line(eyeX, eyeY, px, py, obj_Blockout_Col_Parent, 1, 1);
    Value building = collision_line(eyeX, eyeY, px, py, obj_Building_Parent, 1, 1);
    Value capitalShip = collision_line(eyeX, eyeY, px, py, obj_Blockout_Cap_Ship, 1, 1);
    HAS_LOS = 0;
    if (blockout == noone && building == noone && capitalShip == noone) HAS_LOS = 1;
    return HAS_LOS;
}
FILE_LOCAL_END;

SCRIPT(los_check) { RETURN(LineOfSight(x, y)); }

SCRIPT(los_check_ext) { RETURN(LineOfSight(argument[0], argument[1])); }
