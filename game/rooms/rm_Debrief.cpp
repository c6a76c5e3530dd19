// rm_Debrief, the debriefing room: a console line; the placed debriefing objects do the rest.
#include "game/kit/Kit.h"

VARIABLES();

ROOM_CREATE(rm_Debrief) { show_debug_message("In room: rm_Debrief."); }
