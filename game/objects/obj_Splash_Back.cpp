// The first room's picture: shown for ten steps, then the splash room.
#include "game/kit/Kit.h"

VARIABLES();

EVENT(obj_Splash_Back, Create) { alarm[0] = 10; }

EVENT(obj_Splash_Back, Alarm, 0) { room_goto(rm_Splash); }
