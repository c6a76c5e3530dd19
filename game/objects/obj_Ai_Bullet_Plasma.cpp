// The walking machines' plasma shot: no damage of its own; its sound and plasma trail go with it (alarm 6,
// every step), and it bursts into a ring of enemy shrapnel and a plasma explosion where it ends.
#include "game/kit/Kit.h"

VARIABLES(bullet_damage, new_bullet, parsys_below, part_Plasma_Trail, pemitt, s_emit, sound_impact);

EVENT(obj_Ai_Bullet_Plasma, Create)
{
    event_inherited();
    bullet_damage = 0;
    sound_impact = snd_Impact_Plasma;
    alarm[6] = 1;
}

EVENT(obj_Ai_Bullet_Plasma, Alarm, 6)
{
    audio_emitter_position(s_emit, x, y, 0);
    part_emitter_region(global.parsys_below, pemitt, x, x, y, y, ps_shape_ellipse, ps_distr_linear);
    part_emitter_burst(global.parsys_below, pemitt, global.part_Plasma_Trail, 2);
    alarm[6] = 1;
}

// Eight pieces, evenly spaced from angle 0, each pushed outward.
EVENT(obj_Ai_Bullet_Plasma, Destroy)
{
    event_inherited();
    Value angle = 0;
    for (int i = 0; i < 8; ++i) {
        new_bullet = instance_create(x, y, obj_Ai_Bomb_Shrapnel);
        of(new_bullet)[phy_rotation] = angle;
        WITH(new_bullet) { physics_apply_local_force(0, 0, 0, 5); }
        angle += 45;
    }
    instance_create(x, y, obj_Plasma_Explosion);
}

EVENT(obj_Ai_Bullet_Plasma, Draw) { draw_self(); }
