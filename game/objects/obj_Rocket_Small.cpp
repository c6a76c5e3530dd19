// The missile pod's rocket: holds its launch angle, thrusts along it with flame and smoke, and bursts into
// a medium explosion and a ring of 24 shrapnel pieces.
#include "game/objects/ShrapnelRing.h"

#include "game/kit/Kit.h"

VARIABLES(EXP_ON, IS_PLAYER_BULLET, bullet_damage, exp_type, parsys_below, part_Smoke_light, part_Thrust_Player,
          pemitt, s_emit, start_rot, thrust);
SCRIPTS(add_yellow_glow);

EVENT(obj_Rocket_Small, Create)
{
    event_inherited();
    bullet_damage = 25;
    IS_PLAYER_BULLET = 0;
    start_rot = 0;
    part_emitter_destroy(global.parsys_below, pemitt);
    pemitt = part_emitter_create(global.parsys_below);
    thrust = 5;
    EXP_ON = 0;
    exp_type = obj_Explo_Med;
}

EVENT(obj_Rocket_Small, Step)
{
    part_emitter_region(global.parsys_below, pemitt, x, x, y, y, ps_shape_ellipse, ps_distr_linear);
    part_emitter_burst(global.parsys_below, pemitt, global.part_Thrust_Player, 15);
    part_emitter_burst(global.parsys_below, pemitt, global.part_Smoke_light, 7);
    phy_rotation = start_rot;
    physics_apply_local_force(x, y, 0, -thrust);
}

EVENT(obj_Rocket_Small, Draw)
{
    add_yellow_glow(2.5);
    draw_self();
}

EVENT(obj_Rocket_Small, Destroy)
{
    Value explo = instance_create(x, y, obj_Explo_Med_1);
    WITH(explo) {
        image_xscale = 1.5;
        image_yscale = 1.5;
    }
    part_emitter_destroy(global.parsys_below, pemitt);
    shot::ShrapnelRing(24, 10, 0.5);
    audio_emitter_free(s_emit);
}
