// The shotgun turret: four pellets a shot, each with its own spread of up to 18 degrees either way, and a
// harder recoil than the single gun; no muzzle flash and no shot count.
#include "game/objects/PlayerTurret.h"

VARIABLES(FIRE, IS_PLAYER_BULLET, M_READY, P_GUN_ON, READY, accuracy, fire_rate, gun_target_Angle, my_sound,
          new_bullet, recoil_force, s_emit, shell_count, start_rot, vec_x, vec_y);

EVENT(obj_Player_Turret_Shotgun, Create)
{
    event_inherited();
    fire_rate = 6;
    accuracy = 36;
    shell_count = 4;
    recoil_force = of(obj_Player_Info)[recoil_force] * 1.4;
}

EVENT(obj_Player_Turret_Shotgun, Destroy)
{
    audio_emitter_free(s_emit);
}

EVENT(obj_Player_Turret_Shotgun, Alarm, 1)
{
    M_READY = 1;
}

// Its own begin step, so that the recoil is worked out from the shotgun's sprite and its own factor.
EVENT(obj_Player_Turret_Shotgun, Begin_Step)
{
    turret::MuzzleAndRecoil();
}

EVENT(obj_Player_Turret_Shotgun, Step)
{
    if (global.P_GUN_ON) {
        if (READY && FIRE) {
            for (Value i = 0; i < shell_count; i += 1) {
                new_bullet = instance_create(x, y, obj_Shotgun);
                WITH(new_bullet) {
                    IS_PLAYER_BULLET = 1;
                    phy_rotation = other.gun_target_Angle + (irandom(other.accuracy) - other.accuracy * 0.5);
                    start_rot = other.gun_target_Angle;
                    phy_bullet = 1;
                    physics_apply_local_force(0, 0, 0, -100);
                }
                audio_play_sound_on(s_emit, my_sound, 0, 100);
            }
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
