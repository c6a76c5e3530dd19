// The shotgun turret's pellet: half a gun round's damage, a thinner trail and one spark of debris.
#include "game/objects/ShotDebris.h"

#include "game/kit/Kit.h"

// Create gives the pellet its own particle and sound emitters, and Destroy releases both along
// with the sound held in my_sound. In between, Step hands the trail to the shot helpers and Draw
// calls the glow before the sprite.
VARIABLES(HIT_DIRT, IS_PLAYER_BULLET, buf_x, buf_y, bullet_damage, falloff, last_x, last_y, life_time, my_sound,
          parsys_below, pemitt, range, rate, s_emit, start_rot, target_x, target_y);
SCRIPTS(add_yellow_glow);

EVENT(obj_Shotgun, Create)
{
    phy_bullet = 1;
    bullet_damage = 1;
    target_x = 0;
    target_y = 0;
    IS_PLAYER_BULLET = 0;
    start_rot = 0;
    pemitt = part_emitter_create(global.parsys_below);
    HIT_DIRT = 0;
    last_x = x;
    last_y = y;
    buf_x = x;
    buf_y = y;
    life_time = 90;
    s_emit = audio_emitter_create();
    audio_emitter_position(s_emit, x, y, 0);
    range = 300;
    // With a range of 300 the falloff distance is 120.
    falloff = range * 0.4;
    rate = 1;
    audio_emitter_falloff(s_emit, falloff, range, rate);
    // No sound is held yet: -4 is GameMaker's noone value.
    my_sound = -4;
}

EVENT(obj_Shotgun, Step) { shot::Trail(1); }

EVENT(obj_Shotgun, Draw)
{
    add_yellow_glow(2.5);
    draw_self();
}

EVENT(obj_Shotgun, Destroy)
{
    shot::Debris(1);
    part_emitter_destroy(global.parsys_below, pemitt);
    audio_stop_sound(my_sound);
    audio_emitter_free(s_emit);
}
