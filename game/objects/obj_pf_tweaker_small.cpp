// The small path-finding tweaker: cells the AI grids block where no geometry is; at room start it removes
// itself when it overlaps a big tweaker, unless its placement keeps it.
#include "game/kit/Kit.h"

VARIABLES(CAN_DELETE);

EVENT(obj_pf_tweaker_small, Create) { CAN_DELETE = 1; }

EVENT(obj_pf_tweaker_small, Room_Start)
{
    if (CAN_DELETE > 0.5 && place_meeting(x, y, obj_pf_tweaker)) instance_destroy();
}
