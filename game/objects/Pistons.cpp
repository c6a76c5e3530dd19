// The pistons' own steps.
#include "game/objects/Pistons.h"
#include "game/objects/SkeletonMachine.h"

// SetUp swaps the door panel for the ram and works out two points along the ram's direction, one
// for the blocked and one for the freed grid line. Step then waits for PARTICLES_ON and answers
// each request with a single burst.
VARIABLES(PARTICLES_ON, START_CLOSED, col_Door, parsys_above, part_Dirt_Bit, part_Dirt_Bit2, part_x, part_y, pemitt,
          pf_add_x, pf_add_y, pf_clr_x, pf_clr_y, pf_tweak, sound_close, sound_open);

namespace pistons {

void SetUp(const Value& ram, double blocked, double freed, const Value& closeSound)
{
    START_CLOSED = 1;
    // The old panel goes first, while col_Door still names it.
    WITH(col_Door) { instance_destroy(); }
    col_Door = instance_create(x, y, ram);
    pf_tweak = instance_create(x, y, obj_pf_tweaker);
    PARTICLES_ON = 1;
    part_x = 0;
    part_y = 0;
    Value d = image_angle + 270;
    // At image_angle 0 the direction is 270, straight down, so a distance of 40 gives y + 40.
    pf_add_x = x + lengthdir_x(blocked, d);
    pf_add_y = y + lengthdir_y(blocked, d);
    pf_clr_x = x + lengthdir_x(freed, d);
    pf_clr_y = y + lengthdir_y(freed, d);
    sound_close = closeSound;
    sound_open = -4;
}

void Step()
{
    skeleton_machine::PauseFreeze();
    if (PARTICLES_ON == 1) {
        // The particle types are global, so the directions are set again just before each burst;
        // both fans centre on image_angle + 90, opposite the ram.
        part_type_direction(global.part_Dirt_Bit, image_angle + 40, image_angle + 140, 0, 0);
        part_type_direction(global.part_Dirt_Bit2, image_angle + 65, image_angle + 115, 0, 0);
        part_emitter_region(global.parsys_above, pemitt, part_x, part_x, part_y, part_y, ps_shape_ellipse, ps_distr_linear);
        part_emitter_burst(global.parsys_above, pemitt, global.part_Dirt_Bit, 15);
        part_emitter_region(global.parsys_above, pemitt, part_x, part_x, part_y, part_y, ps_shape_ellipse, ps_distr_linear);
        part_emitter_burst(global.parsys_above, pemitt, global.part_Dirt_Bit2, 3);
        PARTICLES_ON = 0;
    }
}

void Destroy()
{
    WITH(pf_tweak) { instance_destroy(); }
}

} // namespace pistons
