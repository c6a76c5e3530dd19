// A delivered crate opening: its frames play once.
#include "game/kit/Kit.h"

EVENT(obj_Crate_Open, Animation_End) { action_kill_object(); }
