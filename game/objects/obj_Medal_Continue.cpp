// The success screen's continue prompt: the game pad's frame with game-pad controls, the mouse's otherwise.
#include "game/kit/Kit.h"

VARIABLES(GAMEPAD_CONTROLS);

EVENT(obj_Medal_Continue, Create)
{
    image_speed = 0;
    image_index = global.GAMEPAD_CONTROLS ? 0 : 1;
}
