// The laser turret: one plasma bolt a shot, a tight spread of up to 2 degrees either way, every 9 steps;
// no muzzle flash.
#include "game/objects/PlayerTurret.h"

// Builds on an inherited turret, with its own rate, spread, sound and Step. A shot needs READY and
// FIRE together, then spends READY and starts alarm 0. While the guns are on, FIRE is cleared
// every step, so a command given during the reload is dropped, not queued.
VARIABLES(FIRE, IS_PLAYER_BULLET, P_GUN_ON, READY, accuracy, bullets_fired, fire_rate, gun_target_Angle,
          my_sound, new_bullet, s_emit, start_rot, vec_x, vec_y);

EVENT(obj_Player_Turret_Laser, Create)
{
    // Runs first, so that the values below replace the inherited ones.
    event_inherited();
    fire_rate = 9;
    accuracy = 4;
    my_sound = snd_Player_Laser;
}

EVENT(obj_Player_Turret_Laser, Destroy)
{
    audio_emitter_free(s_emit);
}

EVENT(obj_Player_Turret_Laser, Step)
{
    if (global.P_GUN_ON) {
        if (READY && FIRE) {
            of(obj_Achievement_Monitor)[bullets_fired] += 1;
            new_bullet = instance_create(x, y, obj_Plasma);
            WITH(new_bullet) {
                IS_PLAYER_BULLET = 1;
                phy_rotation = other.gun_target_Angle + (irandom(other.accuracy) - other.accuracy * 0.5);
                // Keeps the aim without the spread: at aim 90 a roll of 4 turns the bolt to 92,
                // while this stays 90.
                start_rot = other.gun_target_Angle;
                phy_bullet = 1;
                physics_apply_local_force(0, 0, 0, -100);
            }
            audio_play_sound_on(s_emit, my_sound, 0, 100);
            WITH(obj_Player) {
                physics_apply_impulse(x, y, other.vec_x, other.vec_y);
            }
            READY = 0;
            alarm[0] = fire_rate;
        }
        FIRE = 0;
    }
    audio_emitter_position(s_emit, x, y, 0);
}
