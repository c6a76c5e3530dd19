// A delivered hostage stepping out: its frames play once.
#include "game/kit/Kit.h"

EVENT(obj_Hostage_Open, Animation_End) { action_kill_object(); }
