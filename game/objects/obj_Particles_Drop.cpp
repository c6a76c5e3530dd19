// A dirt area: streams falling dirt along the top edge of its box.
#include "game/kit/Kit.h"

// Room Start builds the emitter from settings made in Create, so an instance can change them in
// between.
VARIABLES(my_gravity, my_part_col, my_particle, parsys_below, part_Dirt_Drop, particle_rate, pemitt);

EVENT(obj_Particles_Drop, Create)
{
    my_particle = global.part_Dirt_Drop;
    // A negative stream number is a chance: about one particle every 20 steps.
    particle_rate = -20;
    my_part_col = -1;
    my_gravity = 0.1;
}

EVENT(obj_Particles_Drop, Room_Start)
{
    pemitt = part_emitter_create(global.parsys_below);
    if (my_part_col > 0.5) part_type_colour1(my_particle, my_part_col);
    // Changes the shared particle type, so other emitters using it are affected too.
    part_type_gravity(global.part_Dirt_Drop, my_gravity, 270);
    part_emitter_region(global.parsys_below, pemitt, bbox_left, bbox_right, bbox_top, bbox_top, ps_shape_ellipse, ps_distr_linear);
    part_emitter_stream(global.parsys_below, pemitt, my_particle, particle_rate);
}

EVENT(obj_Particles_Drop, Destroy) { part_emitter_destroy(global.parsys_below, pemitt); }
