// The marine carrier's start marker: either signal sets the carrier it names driving.
#include "game/kit/Kit.h"

VARIABLES(DRIVE, apc);

FILE_LOCAL_BEGIN
// A marker whose room gave it no carrier, or whose carrier is gone, has nothing to start.
void Start()
{
    if (!instance_exists(apc)) return;
    of(apc)[DRIVE] = 1;
    of(apc)[alarm][2] = 1;
}
FILE_LOCAL_END;

EVENT(obj_APC_Start, Create) { apc = noone; }
EVENT(obj_APC_Start, Alarm, 10) { Start(); }
EVENT(obj_APC_Start, Alarm, 9) { Start(); }
