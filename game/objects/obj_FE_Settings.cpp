// The front end's button to the window-size screen.
#include "game/kit/Kit.h"

VARIABLES();

EVENT(obj_FE_Settings, Mouse, 4)
{
    audio_play_sound(snd_Menu_1, 0, false);
    room_goto(rm_Settings);
}
