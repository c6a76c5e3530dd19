// The snap of an overstretched chain: its frames play once.
#include "game/kit/Kit.h"

EVENT(obj_Chain_Explo, Animation_End) { action_kill_object(); }
