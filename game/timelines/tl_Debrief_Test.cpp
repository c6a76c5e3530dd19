// The test level's debriefing: it writes its line on the older briefing panel, not on the briefing screen,
// so the screen shows nothing and only its exit leaves.
#include "game/kit/Kit.h"

VARIABLES(next_line, text_Display);

MOMENT(tl_Debrief_Test, 0)
{
    of(obj_Misison_Display)[text_Display] = "Test level finished.";
    of(obj_Misison_Display)[next_line] = 180;
}

MOMENT(tl_Debrief_Test, 1) {}

MOMENT(tl_Debrief_Test, 2) {}
