// The wide cannon turret: the ground turret with a gun barrel, a larger hit point and two-shot bursts of
// cannon shells.
#include "game/kit/Kit.h"

VARIABLES(barrel, bullet_type, burst_num, burst_rate, fire_rate, fire_spread, hbar_height, hbar_inc, hbar_width,
          health_max, hit_point, hx, hy, my_health, my_sound, parent, sound_close, sound_open);

EVENT(obj_Ground_Turret_Wide, Create)
{
    event_inherited();
    my_sound = snd_Cannon_1;
    sound_open = snd_Turret_Wide_Open;
    sound_close = snd_Turret_Wide_Close;
    fire_spread = 20;
    if (instance_exists(hit_point)) WITH(hit_point) { instance_destroy(); }
    hit_point = instance_create(x, y, obj_Hit_Point_32);
    of(hit_point)[parent] = id;
    fire_rate = 50;
    burst_rate = 30;
    burst_num = 2;
    bullet_type = obj_Ai_Bullet_Cannon;
    health_max = 14;
    my_health = health_max;
    hbar_width = 42;
    hbar_height = 6;
    hbar_inc = hbar_width / health_max;
    hx = x + lengthdir_x(28, image_angle + 270);
    hy = y + lengthdir_y(28, image_angle + 270);
    hx -= hbar_width * 0.5;
}

EVENT(obj_Ground_Turret_Wide, User, 15) { barrel = instance_create(x, y, obj_Turret_Gun_Barrel); }
