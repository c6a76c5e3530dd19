// The particle type script that creates the sprite-animated types, then the rock-debris types; colours are 0xBBGGRR.
#include "game/kit/Kit.h"

// Makes types whose look comes from animated sprites rather than from tinted blocks, then passes
// on to setup_particles_spawn. Their lives are plain step counts, not multiples of room_speed, so
// a higher room_speed shortens them in real time.
VARIABLES(part_Explosion_Bit, part_Fire_Star, part_Hos_Blood, part_Plasma_Bit, part_Thrust_Col);
SCRIPTS(setup_particles_spawn);

SCRIPT(setup_particles_coloured)
{
    global.part_Fire_Star = part_type_create();
    // Animate and stretch are both on: the frames are fitted to the life and play through once, in
    // order, as random is off.
    part_type_sprite(global.part_Fire_Star, spr_PC_Fire_Puff, 1, 1, 0);
    part_type_speed(global.part_Fire_Star, 0.5, 1.2, 0, 0);
    part_type_direction(global.part_Fire_Star, 0, 360, 0, 0);
    // Turns about 10 degrees a step from a random angle, roughly 260 degrees in 26 steps, with a
    // slight wobble.
    part_type_orientation(global.part_Fire_Star, 0, 360, 10, 1, 0);
    part_type_life(global.part_Fire_Star, 26, 26);
    part_type_colour1(global.part_Fire_Star, 0xFFFFFF);
    part_type_alpha3(global.part_Fire_Star, 1, 1, 0);

    global.part_Explosion_Bit = part_type_create();
    // With random on, the stretched animation starts at a random frame. No colour is set, so the
    // sprite's own colours show.
    part_type_sprite(global.part_Explosion_Bit, spr_Explosion_Particle, 1, 1, 1);
    part_type_speed(global.part_Explosion_Bit, 2, 3, 0, 0);
    part_type_direction(global.part_Explosion_Bit, 0, 360, 0, 0);
    part_type_life(global.part_Explosion_Bit, 24, 24);
    part_type_alpha3(global.part_Explosion_Bit, 1, 0.8, 0);

    global.part_Plasma_Bit = part_type_create();
    part_type_sprite(global.part_Plasma_Bit, spr_Plasma_Particle, 1, 1, 1);
    part_type_speed(global.part_Plasma_Bit, 2, 3, 0, 0);
    part_type_direction(global.part_Plasma_Bit, 0, 360, 0, 0);
    part_type_life(global.part_Plasma_Bit, 24, 24);
    part_type_alpha3(global.part_Plasma_Bit, 1, 0.8, 0);

    global.part_Thrust_Col = part_type_create();
    part_type_sprite(global.part_Thrust_Col, spr_Part_Thrust_2, 1, 1, 0);
    part_type_speed(global.part_Thrust_Col, 0.5, 1, 0, 0);
    part_type_direction(global.part_Thrust_Col, 0, 360, 0, 0);
    part_type_life(global.part_Thrust_Col, 18, 18);
    part_type_alpha3(global.part_Thrust_Col, 1, 0.8, 0);

    global.part_Hos_Blood = part_type_create();
    part_type_sprite(global.part_Hos_Blood, spr_PC_Hos_Blood, 1, 1, 0);
    part_type_speed(global.part_Hos_Blood, 0.5, 1, 0, 0);
    part_type_direction(global.part_Hos_Blood, 0, 0, 0, 0);
    part_type_orientation(global.part_Hos_Blood, 180, 180, 10, 1, 0);
    part_type_life(global.part_Hos_Blood, 18, 18);
    part_type_alpha3(global.part_Hos_Blood, 1, 0.8, 0);
    // Leaves level to the right and bends down: after 18 steps the fall has reached 1.8 a step.
    part_type_gravity(global.part_Hos_Blood, 0.1, 270);
    setup_particles_spawn();
}
