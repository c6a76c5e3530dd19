// The particle type script that creates the two block-smoke types; colours are 0xBBGGRR.
#include "game/kit/Kit.h"

// Builds two rising smoke types from small_sprite, which the caller has to set beforehand; they
// share motion and fade and differ in colour and longest life.
VARIABLES(part_Smoke_Block, part_Smoke_Block_2, small_sprite);

SCRIPT(setup_particle_new)
{
    global.part_Smoke_Block = part_type_create();
    part_type_sprite(global.part_Smoke_Block, small_sprite, 1, 0, 1);
    part_type_speed(global.part_Smoke_Block, 0.5, 0.8, 0, 0);
    // Equal bounds of 90 send the smoke straight up, with no spread.
    part_type_direction(global.part_Smoke_Block, 90, 90, 0, 0);
    part_type_life(global.part_Smoke_Block, room_speed * 1, room_speed * 2.6);
    part_type_colour2(global.part_Smoke_Block, 0xFFFFFF, 0x404040);
    part_type_alpha3(global.part_Smoke_Block, 1, 0.8, 0);

    global.part_Smoke_Block_2 = part_type_create();
    part_type_sprite(global.part_Smoke_Block_2, small_sprite, 1, 0, 1);
    part_type_speed(global.part_Smoke_Block_2, 0.5, 0.8, 0, 0);
    part_type_direction(global.part_Smoke_Block_2, 90, 90, 0, 0);
    part_type_life(global.part_Smoke_Block_2, room_speed * 1, room_speed * 3);
    // 0x40A0FF is red 255, green 160, blue 64: orange at birth, light grey halfway, dark grey at
    // the end.
    part_type_colour3(global.part_Smoke_Block_2, 0x40A0FF, 0xC0C0C0, 0x404040);
    part_type_alpha3(global.part_Smoke_Block_2, 1, 0.8, 0);
}
