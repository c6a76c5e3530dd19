// The timelines that play a mission's briefing and debriefing, by mission number.
#include "game/kit/Kit.h"

SCRIPTS(get_mission_timeline);

SCRIPT(get_mission_timeline)
{
    switch (static_cast<int>(argument[0].Real())) {
    case 1: RETURN(tl_Brief_Ast_1);
    case 2: RETURN(tl_Brief_Cer_1);
    case 3: RETURN(tl_Brief_Ast_2);
    case 4: RETURN(tl_Brief_Mar_1);
    case 5: RETURN(tl_Brief_Ast_3);
    case 6: RETURN(tl_Brief_Cer_2);
    case 7: RETURN(tl_Brief_Cer_2c);
    case 8: RETURN(tl_Brief_Cer_3);
    case 9: RETURN(tl_Brief_Ast_4);
    case 10: RETURN(tl_Brief_Cer_4);
    case 11: RETURN(tl_Brief_Cer_5);
    case 12: RETURN(tl_Brief_Cer_6);
    case 13: RETURN(tl_Brief_Cer_3c);
    case 14: RETURN(tl_Brief_Ast_5);
    case 15: RETURN(tl_Brief_Cer_8);
    case 16: RETURN(tl_Brief_Pho_1);
    case 17: RETURN(tl_Brief_Cer_9);
    case 18: RETURN(tl_Brief_Cer_10);
    default: RETURN(tl_Brief_Test_Moon);
    }
}

// Missions 15 to 18 have no debriefing of their own and get the first timeline; from 3 on the briefing
// timeline plays again.
SCRIPT(get_debrief_timeline)
{
    int mission = static_cast<int>(argument[0].Real());
    switch (mission) {
    case 1: RETURN(tl_Debrief_Ast_1);
    case 2: RETURN(tl_Debrief_Cer_1);
    case 15:
    case 16:
    case 17:
    case 18: RETURN(0);
    default:
        if (mission >= 3 && mission <= 14) RETURN(get_mission_timeline(mission));
        RETURN(tl_Debrief_Test);
    }
}
