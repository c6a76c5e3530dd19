// The animated splash: a second's still picture, then the animation with its sound, then the title room.
#include "game/kit/Kit.h"

VARIABLES(target_room);

EVENT(obj_Splash, Create)
{
    image_speed = 0;
    alarm[0] = room_speed * 1;
    target_room = 3;
}

EVENT(obj_Splash, Alarm, 0)
{
    image_speed = 1;
    audio_play_sound(snd_FE_Splash, 100, false);
}

// A press on the splash does nothing: it cannot be skipped.
EVENT(obj_Splash, Mouse, 4) {}

EVENT(obj_Splash, Animation_End) { room_goto(target_room); }
