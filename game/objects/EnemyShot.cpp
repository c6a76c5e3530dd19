// The enemy shots' sound and trail following them, and their impact flash.
#include "game/objects/EnemyShot.h"

#include "game/kit/Kit.h"

VARIABLES(parsys_below, part_Bullet_Trail, pemitt, s_emit);

namespace enemy_shot {

void Follow()
{
    FILE_NAMES(global);
    audio_emitter_position(s_emit, x, y, 0);
    part_emitter_region(global.parsys_below, pemitt, x, x, y, y, ps_shape_ellipse, ps_distr_linear);
    part_emitter_burst(global.parsys_below, pemitt, global.part_Bullet_Trail, 2);
}

void End()
{
    event_inherited();
    Value flash = instance_create(x, y, obj_Bullet_Impact_Ai);
    of(flash)[image_angle] = image_angle;
}

} // namespace enemy_shot
