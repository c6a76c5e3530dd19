// The mini-rocket pod's rocket: a weaker rocket that bursts into 8 shrapnel pieces and the parent's ending.
#include "game/objects/ImpactFlash.h"
#include "game/objects/ShrapnelRing.h"

#include "game/kit/Kit.h"

VARIABLES(EXP_ON, IS_PLAYER_BULLET, bullet_damage, exp_type, imp, parsys_below, part_Smoke_light, part_Thrust_Player,
          pemitt, s_emit, start_rot, thrust);
SCRIPTS(add_yellow_glow);

EVENT(obj_Mini_Rocket, Create)
{
    event_inherited();
    bullet_damage = 25;
    IS_PLAYER_BULLET = 0;
    start_rot = 0;
    part_emitter_destroy(global.parsys_below, pemitt);
    pemitt = part_emitter_create(global.parsys_below);
    thrust = 3;
    EXP_ON = 0;
    exp_type = obj_Explo_Med;
}

EVENT(obj_Mini_Rocket, Step)
{
    part_emitter_region(global.parsys_below, pemitt, x, x, y, y, ps_shape_ellipse, ps_distr_linear);
    part_emitter_burst(global.parsys_below, pemitt, global.part_Thrust_Player, 11);
    part_emitter_burst(global.parsys_below, pemitt, global.part_Smoke_light, 5);
    phy_rotation = start_rot;
    physics_apply_local_force(x, y, 0, -thrust);
}

EVENT(obj_Mini_Rocket, Draw)
{
    add_yellow_glow(2.0);
    draw_self();
}

EVENT(obj_Mini_Rocket, Destroy)
{
    audio_play_sound_on(s_emit, snd_Explosion_Bomb, false, 75);
    shot::ShrapnelRing(8, 12, 0.5);
    event_inherited();
    impact_flash::HoldFor(imp, snd_Explosion_Bomb); // the emitter the parent handed on plays the blast too
}
