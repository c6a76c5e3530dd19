// The game's five particle systems, its particle types and the rock fragments, made once from the
// start-up room; a second run makes new ones into the same globals.
#include "game/kit/Kit.h"

// Creates the systems first, then picks the two shared sprites, then runs the type scripts, which
// leave their results in globals. The order of those calls matters: setup_particles_other reads
// types that setup_particle_thrust and setup_particle_spark have made.
VARIABLES(main_sprite, parsys_above, parsys_below, parsys_deep, parsys_high, parsys_pod, part_Rock_Bits,
          small_sprite);
SCRIPTS(setup_particle_new, setup_particle_spark, setup_particle_thrust, setup_particles_coloured,
          setup_particles_other);

SCRIPT(setup_Particle_Systems)
{
    global.parsys_above = part_system_create();
    global.parsys_below = part_system_create();
    global.parsys_high = part_system_create();
    global.parsys_deep = part_system_create();
    global.parsys_pod = part_system_create();
    // A lower depth is drawn nearer the front, so -5000 covers -1000; parsys_pod keeps the default
    // depth.
    part_system_depth(global.parsys_above, -1000);
    part_system_depth(global.parsys_below, 1000);
    part_system_depth(global.parsys_high, -5000);
    part_system_depth(global.parsys_deep, 5000);
    // The scripts called below read both sprites by name, so they are set first.
    main_sprite = spr_Part_5cube;
    small_sprite = spr_Part_3cube;
    setup_particle_thrust();
    setup_particle_spark();
    setup_particles_other();
    setup_particle_new();
    setup_particles_coloured();

    global.part_Rock_Bits = part_type_create();
    part_type_sprite(global.part_Rock_Bits, spr_Rock_Bits, 0, 0, 1);
    // At -0.05 a step the size runs out after 16 to 24 steps.
    part_type_size(global.part_Rock_Bits, 0.8, 1.2, -0.05, 0);
    part_type_speed(global.part_Rock_Bits, 0.7, 1.3, -0.1, 0);
    part_type_direction(global.part_Rock_Bits, 0, 180, 0, 0);
    part_type_gravity(global.part_Rock_Bits, 0.5, 270);
    part_type_orientation(global.part_Rock_Bits, 0, 359, 0, 0, 0);
    part_type_life(global.part_Rock_Bits, room_speed * 3, room_speed * 5);
}
