// The explosions' two debris emitters.
#include "game/objects/ExplosionBursts.h"

#include "game/kit/Kit.h"

// Gives an explosion one emitter in each of two particle systems; MakeEmitters must run before
// Bursts, and FreeEmitters ends the pair. Bursts moves both regions to the instance's current
// position before it emits.
VARIABLES(parsys_above, parsys_deep, pemitt_above, pemitt_thrust);

namespace explosion {

void MakeEmitters()
{
    FILE_NAMES(global);
    pemitt_thrust = part_emitter_create(global.parsys_deep);
    pemitt_above = part_emitter_create(global.parsys_above);
}

void Bursts(double type, int count)
{
    FILE_NAMES(global);
    part_emitter_region(global.parsys_deep, pemitt_thrust, x - 3, x + 3, y - 3, y + 3, ps_shape_ellipse, ps_distr_linear);
    part_emitter_burst(global.parsys_deep, pemitt_thrust, type, count);
    part_emitter_region(global.parsys_above, pemitt_above, x - 3, x + 3, y - 3, y + 3, ps_shape_ellipse, ps_distr_linear);
    part_emitter_burst(global.parsys_above, pemitt_above, type, count);
}

void FreeEmitters()
{
    FILE_NAMES(global);
    // An emitter belongs to its particle system, not to the instance, so each is destroyed through
    // the system that made it.
    part_emitter_destroy(global.parsys_deep, pemitt_thrust);
    part_emitter_destroy(global.parsys_above, pemitt_above);
}

} // namespace explosion
