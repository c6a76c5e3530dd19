// The splash an acid drop leaves: one pass of its animation.
#include "game/kit/Kit.h"

VARIABLES();

EVENT(obj_Acid_Splash, Animation_End) { action_kill_object(); }
