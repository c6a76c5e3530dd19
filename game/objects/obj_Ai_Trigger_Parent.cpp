// The parent of the trigger network and of the walkers' movement markers: a member of the family that is
// no movement marker carries the move code -1.
#include "game/kit/Kit.h"

VARIABLES(action);

EVENT(obj_Ai_Trigger_Parent, Create) { action = -1; }
