// The enemy shots' sound and trail following them, and their impact flash.
#include "game/objects/EnemyShot.h"

#include "game/kit/Kit.h"

VARIABLES(parsys_below, pemitt, s_emit);

namespace enemy_shot {

void Follow()
{
    FILE_NAMES(global);
    audio_emitter_position(s_emit, x, y, 0);
    part_emitter_region(global.parsys_below, pemitt, x, x, y, y, ps_shape_ellipse, ps_distr_linear);
}

void End()
{
    event_inherited();
    Value flash = instance_create(x, y, obj_Bullet_Impact_Ai);
    of(flash)[image_angle] = image_angle;
}

} // namespace enemy_shot
