// The particle type script that creates the two rock-debris types; colours are 0xBBGGRR.
#include "game/kit/Kit.h"

// Builds two debris particle types with the same settings and keeps their ids in globals. The
// create call comes first in each block because the later calls configure the type by that id.
VARIABLES(part_DS_Crystal, part_DS_Rock);

SCRIPT(setup_particles_spawn)
{
    global.part_DS_Rock = part_type_create();
    part_type_sprite(global.part_DS_Rock, spr_Part_DS_Rock, 0, 0, 1);
    part_type_speed(global.part_DS_Rock, 3, 9, 0, 0);
    part_type_direction(global.part_DS_Rock, 0, 360, 0, 0);
    part_type_orientation(global.part_DS_Rock, 0, 360, 3, 1, 0);
    // Life is counted in steps and room_speed is steps per second, so a piece lasts two to three
    // seconds: 120 to 180 steps at 60.
    part_type_life(global.part_DS_Rock, room_speed * 2, room_speed * 3);
    part_type_alpha3(global.part_DS_Rock, 1, 0.95, 0);
    // Direction 270 is down the screen. A piece thrown straight up at 9 loses 0.25 a step and
    // stops rising after 36 steps.
    part_type_gravity(global.part_DS_Rock, 0.25, 270);

    global.part_DS_Crystal = part_type_create();
    part_type_sprite(global.part_DS_Crystal, spr_Part_DS_Rock, 0, 0, 1);
    part_type_speed(global.part_DS_Crystal, 3, 9, 0, 0);
    part_type_direction(global.part_DS_Crystal, 0, 360, 0, 0);
    part_type_orientation(global.part_DS_Crystal, 0, 360, 3, 1, 0);
    part_type_life(global.part_DS_Crystal, room_speed * 2, room_speed * 3);
    part_type_alpha3(global.part_DS_Crystal, 1, 0.95, 0);
    part_type_gravity(global.part_DS_Crystal, 0.25, 270);
}
