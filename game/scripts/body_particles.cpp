// The dirt debris of the celestial body a room is set on: its gravity and colour, for both dirt types.
#include "game/kit/Kit.h"

VARIABLES(part_Dirt_Bit, part_Dirt_Bit2);

FILE_LOCAL_BEGIN
void DirtFor(double gravity, int red, int green, int blue)
{
    for (const Value& type : {Value(global.part_Dirt_Bit), Value(global.part_Dirt_Bit2)}) {
        part_type_gravity(type, gravity, 270);
        part_type_colour1(type, make_colour_rgb(red, green, blue));
    }
}
FILE_LOCAL_END;

SCRIPT(set_Moon_Particles) { DirtFor(0.1, 133, 143, 153); }
SCRIPT(set_Asteroid_Particles) { DirtFor(0, 140, 132, 116); }
SCRIPT(set_Ceres_Particles) { DirtFor(1, 183, 164, 144); }
SCRIPT(set_Mars_Particles) { DirtFor(1, 204, 118, 55); }
