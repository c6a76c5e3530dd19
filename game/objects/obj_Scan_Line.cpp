// The security eye's beam: green at first; the eye moves, turns and colours it.
#include "game/kit/Kit.h"

VARIABLES();

EVENT(obj_Scan_Line, Create) { skeleton_skin_set("Green"); }
EVENT(obj_Scan_Line, Alarm, 0) {}
EVENT(obj_Scan_Line, Alarm, 1) {}
