// rm_Briefing, the briefing room: the objectives are reset; the placed briefing screen then plays what the
// objective controller's briefing number selects.
#include "game/kit/Kit.h"

VARIABLES();
SCRIPTS(objective_reset);

ROOM_CREATE(rm_Briefing) { objective_reset(); }
