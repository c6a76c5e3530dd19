// A button that opens with its animation, loops idle, and goes to the hub when clicked.
#include "game/kit/Kit.h"

VARIABLES();

EVENT(obj_StartButton, Create) { action_sprite_set(spr_But_Start_Open, -1, 0.5); }

EVENT(obj_StartButton, Animation_End) { action_sprite_set(spr_But_Start, -1, 0.8); }

EVENT(obj_StartButton, Mouse, 4)
{
    action_another_room(rm_Hub);
    audio_play_sound(snd_Menu_1, 0, false);
}
