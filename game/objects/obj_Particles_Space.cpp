// A dust area: streams drifting space dust along the top edge of its box, from a first burst of twelve.
#include "game/kit/Kit.h"

VARIABLES(my_gravity, my_particle, parsys_below, part_Space_Dust, particle_rate, pemitt);

EVENT(obj_Particles_Space, Create)
{
    my_particle = global.part_Space_Dust;
    particle_rate = -30;
    my_gravity = 0;
}

EVENT(obj_Particles_Space, Room_Start)
{
    pemitt = part_emitter_create(global.parsys_below);
    part_emitter_region(global.parsys_below, pemitt, bbox_left, bbox_right, bbox_top, bbox_top, ps_shape_ellipse, ps_distr_invgaussian);
    part_emitter_stream(global.parsys_below, pemitt, my_particle, particle_rate);
    part_emitter_burst(global.parsys_below, pemitt, my_particle, 12);
}

EVENT(obj_Particles_Space, Room_End) { instance_destroy(); }

EVENT(obj_Particles_Space, Destroy)
{
    part_emitter_stream(global.parsys_below, pemitt, my_particle, 0);
    part_emitter_destroy(global.parsys_below, pemitt);
}
