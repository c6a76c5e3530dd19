// A title that switches the game's debug mode when clicked; making one turns it off.
#include "game/kit/Kit.h"

VARIABLES(debug_is_on);

EVENT(obj_Title, Create) { global.debug_is_on = 0; }

EVENT(obj_Title, Mouse, 4) { global.debug_is_on = global.debug_is_on > 0.5 ? 0 : 1; }
