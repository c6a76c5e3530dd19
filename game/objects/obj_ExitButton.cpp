// A button that opens with its animation, loops idle, and ends the game while held.
#include "game/kit/Kit.h"

VARIABLES();

EVENT(obj_ExitButton, Create) { action_sprite_set(spr_But_Exit_Open, -1, 0.5); }

EVENT(obj_ExitButton, Animation_End) { action_sprite_set(spr_But_Exit, -1, 0.7); }

EVENT(obj_ExitButton, Mouse, 0)
{
    audio_play_sound(snd_Menu_1, 0, false);
    game_end();
}
