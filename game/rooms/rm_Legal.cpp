// rm_Legal, the second splash room, which no room change of the start-up leads to: the same set-up as rm_Splash.
#include "game/kit/Kit.h"
#include "game/rooms/StartUpSettings.h"

VARIABLES();

ROOM_CREATE(rm_Legal) { start_up::StartUpSettings(); }
