// The mini-rocket pod: a fan of three rockets for one unit of ammunition, 5 degrees apart.
#include "game/objects/PlayerPod.h"

VARIABLES(gun_target_Angle, missile_type, my_sound, s_emit, spread_angle);

EVENT(obj_Player_Mini_Rocket_Pod, Create)
{
    event_inherited();
    missile_type = obj_Mini_Rocket;
    spread_angle = 5;
}

EVENT(obj_Player_Mini_Rocket_Pod, Alarm, 2)
{
    pod::LaunchOne(gun_target_Angle, 0, -7);
    pod::LaunchOne(gun_target_Angle + spread_angle, 7, -5);
    pod::LaunchOne(gun_target_Angle - spread_angle, -7, -5);
    audio_play_sound_on(s_emit, my_sound, 0, 100);
}
