// rm_Splash, the splash room of the start-up: the settings set up, and its splash's empty creation code.
#include "game/kit/Kit.h"
#include "game/rooms/StartUpSettings.h"

VARIABLES();

ROOM_CREATE(rm_Splash) { start_up::StartUpSettings(); }

INSTANCE_CREATE(rm_Splash, 2995) {}
