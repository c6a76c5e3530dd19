// The shots' trail and the debris fan of their endings.
#include "game/objects/ShotDebris.h"

#include "game/kit/Kit.h"

// Emits a shot's trail and its closing debris through the shot's own emitter. The particle types
// are global, so Debris narrows them to a fan, bursts, and widens them again before anything else
// uses them.
VARIABLES(HIT_DIRT, last_x, last_y, parsys_below, part_Bullet_Trail, part_Dirt, part_Shrapnel_Bullet, pemitt);

namespace shot {

void Trail(int count)
{
    FILE_NAMES(global, pemitt);
    part_emitter_region(global.parsys_below, pemitt, x, x, y, y, ps_shape_ellipse, ps_distr_linear);
    part_emitter_burst(global.parsys_below, pemitt, global.part_Bullet_Trail, count);
}

void Debris(int sparks)
{
    FILE_NAMES(global, pemitt);
    // Points back along the path: a shot that went from (0, 0) to (10, 0) gets 180, and its sparks
    // fly between 100 and 260.
    Value dir = point_direction(x, y, last_x, last_y);
    part_type_direction(global.part_Shrapnel_Bullet, dir - 80, dir + 80, 0, 0);
    part_emitter_region(global.parsys_below, pemitt, x, x, y, y, ps_shape_ellipse, ps_distr_linear);
    part_emitter_burst(global.parsys_below, pemitt, global.part_Shrapnel_Bullet, sparks);
    part_type_direction(global.part_Shrapnel_Bullet, 0, 360, 0, 0);
    if (HIT_DIRT > 0.5) {
        // Where this shot has no gravity the dirt drifts too; the last line of the block restores
        // the downward pull.
        if (gravity == 0) part_type_gravity(global.part_Dirt, 0, 270);
        part_type_direction(global.part_Dirt, dir - 60, dir + 60, 0, 0);
        part_emitter_region(global.parsys_below, pemitt, x, x, y, y, ps_shape_ellipse, ps_distr_linear);
        part_emitter_burst(global.parsys_below, pemitt, global.part_Dirt, sparks);
        part_type_direction(global.part_Dirt, 90, 90, 0, 0);
        part_type_gravity(global.part_Dirt, 0.1, 270);
    }
}

} // namespace shot
