// An unpowered missile with a light trail that ends in a spray of sparks and a small explosion.
#include "game/objects/ShotDebris.h"

#include "game/kit/Kit.h"

VARIABLES(EXP_ON, parsys_below, pemitt, s_emit);
SCRIPTS(add_yellow_glow);

EVENT(obj_Missile_1, Step) { shot::Trail(2); }

EVENT(obj_Missile_1, Draw)
{
    add_yellow_glow(2.5);
    draw_self();
}

EVENT(obj_Missile_1, Destroy)
{
    shot::Debris(3);
    part_emitter_destroy(global.parsys_below, pemitt);
    if (EXP_ON) instance_create(x, y, obj_Explo_Small);
    audio_emitter_free(s_emit);
}
