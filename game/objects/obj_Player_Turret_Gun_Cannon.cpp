// The cannon turret: one heavy shell a shot, every 18 steps, with a spread of up to 4 degrees either way,
// a recoil 1.2 times the profile's, and a muzzle flash.
#include "game/objects/PlayerTurret.h"
#include "game/objects/OwnedHandles.h"

// Turns a fire command into a shell, a kick to the ship and a reload. Begin Step runs ahead of
// Step, so the recoil vector is worked out before a shot uses it. READY and alarm 0 form the
// reload loop: a shot clears READY, and the alarm sets it again.
VARIABLES(FIRE, IS_PLAYER_BULLET, MUZZLE_FLASH, M_READY, P_GUN_ON, READY, accuracy, bullets_fired, fire_rate,
          gun_target_Angle, muzzle_count, muzzle_limit, my_sound, new_bullet, recoil_force, s_emit,
          start_rot, vec_x, vec_y);

EVENT(obj_Player_Turret_Gun_Cannon, Create)
{
    turret::CarriedVariables();
    gun_target_Angle = 0;
    FIRE = 0;
    READY = 1;
    fire_rate = 18;
    accuracy = 8;
    recoil_force = of(obj_Player_Info)[recoil_force] * 1.2;
    vec_x = 0;
    vec_y = 0;
    MUZZLE_FLASH = 0;
    muzzle_count = 0;
    muzzle_limit = 2;
    turret::Emitter();
    my_sound = snd_Gun_Fire;
}

EVENT(obj_Player_Turret_Gun_Cannon, Destroy)
{
    audio_emitter_free(s_emit);
}

// A room change removes it without its Destroy: what it owns goes here, once.
EVENT(obj_Player_Turret_Gun_Cannon, Room_End)
{
    s_emit = owned::FreeSoundEmitter(s_emit);
}

EVENT(obj_Player_Turret_Gun_Cannon, Alarm, 0)
{
    READY = 1;
}

EVENT(obj_Player_Turret_Gun_Cannon, Alarm, 1)
{
    M_READY = 1;
}

EVENT(obj_Player_Turret_Gun_Cannon, Begin_Step)
{
    turret::MuzzleAndRecoil();
}

EVENT(obj_Player_Turret_Gun_Cannon, Step)
{
    // With the guns switched off this step neither fires nor clears FIRE.
    if (global.P_GUN_ON) {
        if (READY && FIRE) {
            MUZZLE_FLASH = 1;
            of(obj_Achievement_Monitor)[bullets_fired] += 1;
            new_bullet = instance_create(x, y, obj_Bullet_P_Cannon);
            WITH(new_bullet) {
                IS_PLAYER_BULLET = 1;
                // irandom includes both ends: with accuracy 8 it gives 0 to 8, less 4, so whole
                // degrees from -4 to 4.
                phy_rotation = other.gun_target_Angle + (irandom(other.accuracy) - other.accuracy * 0.5);
                start_rot = other.gun_target_Angle;
                phy_bullet = 1;
                // A local force follows the shell's own rotation, so the rotation has to be set
                // first.
                physics_apply_local_force(0, 0, 0, -500);
            }
            WITH(obj_Player) {
                // x and y here are the ship's own; the vector is the turret's, reached through
                // other.
                physics_apply_impulse(x, y, other.vec_x, other.vec_y);
            }
            audio_play_sound_on(s_emit, my_sound, 0, 100);
            READY = 0;
            alarm[0] = fire_rate;
        }
        FIRE = 0;
    }
    audio_emitter_position(s_emit, x, y, 0);
}

EVENT(obj_Player_Turret_Gun_Cannon, Draw)
{
    turret::DrawTurretAndFlash();
}

EVENT(obj_Player_Turret_Gun_Cannon, Draw_GUI)
{
    turret::DrawAimMarker();
}
