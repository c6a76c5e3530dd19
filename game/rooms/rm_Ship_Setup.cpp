// rm_Ship_Setup, the ship set-up screen: the placed buttons' codes give each ship button its ship and each
// equipment button its kind and number.
#include "game/kit/Kit.h"

// Labels each placed button and gives it the number it stands for. Ship buttons get my_ship,
// equipment buttons get the pair type and weapon, and the button back to the hub gets a room
// instead. The label and the numbers are set separately, so nothing but these blocks keeps them in
// step.
VARIABLES(my_ship, text_Name, this_room, type, weapon);

INSTANCE_CREATE(rm_Ship_Setup, 3288)
{
    text_Name = "<< Done";
    this_room = rm_Hub;
}

INSTANCE_CREATE(rm_Ship_Setup, 3289)
{
    text_Name = "Wasp";
    my_ship = 0;
}

INSTANCE_CREATE(rm_Ship_Setup, 3290)
{
    text_Name = "Hornet";
    // Ship numbers do not follow the order of the blocks: this second ship is 4, the third is 8,
    // and number 1 comes in the last block.
    my_ship = 4;
}

INSTANCE_CREATE(rm_Ship_Setup, 3291)
{
    text_Name = "Kite";
    my_ship = 8;
}

INSTANCE_CREATE(rm_Ship_Setup, 3292)
{
    text_Name = "Hawk";
    my_ship = 2;
}

INSTANCE_CREATE(rm_Ship_Setup, 3293)
{
    text_Name = "Falcon";
    my_ship = 3;
}

INSTANCE_CREATE(rm_Ship_Setup, 3294)
{
    text_Name = "Raptor";
    my_ship = 7;
}

INSTANCE_CREATE(rm_Ship_Setup, 3295)
{
    text_Name = "Machine Gun";
    type = 0;
    weapon = 0;
}

INSTANCE_CREATE(rm_Ship_Setup, 3296)
{
    text_Name = "Pulse Laser";
    // weapon is counted within its type, so both numbers are needed: type 0 with weapon 2 is the
    // Pulse Laser, type 1 with weapon 2 the Cluster Bomb.
    type = 0;
    weapon = 2;
}

INSTANCE_CREATE(rm_Ship_Setup, 3297)
{
    text_Name = "Small Bomb";
    type = 1;
    weapon = 0;
}

INSTANCE_CREATE(rm_Ship_Setup, 3298)
{
    text_Name = "Missile";
    type = 1;
    weapon = 1;
}

INSTANCE_CREATE(rm_Ship_Setup, 3299)
{
    text_Name = "Shield";
    type = 2;
    weapon = 0;
}

INSTANCE_CREATE(rm_Ship_Setup, 3300)
{
    text_Name = "Cluster Bomb";
    type = 1;
    weapon = 2;
}

INSTANCE_CREATE(rm_Ship_Setup, 3301)
{
    text_Name = "Large Bomb";
    type = 1;
    weapon = 3;
}

INSTANCE_CREATE(rm_Ship_Setup, 3302)
{
    text_Name = "Mosquito";
    my_ship = 5;
}

INSTANCE_CREATE(rm_Ship_Setup, 3303)
{
    text_Name = "Shotgun";
    type = 0;
    weapon = 3;
}

INSTANCE_CREATE(rm_Ship_Setup, 3304)
{
    text_Name = "Mini Rockets";
    type = 1;
    weapon = 4;
}

INSTANCE_CREATE(rm_Ship_Setup, 3305)
{
    text_Name = "Beam Laser";
    type = 0;
    weapon = 4;
}

INSTANCE_CREATE(rm_Ship_Setup, 3306)
{
    text_Name = "Lightning";
    type = 0;
    weapon = 5;
}

INSTANCE_CREATE(rm_Ship_Setup, 3307)
{
    text_Name = "Plasma";
    type = 0;
    weapon = 6;
}

INSTANCE_CREATE(rm_Ship_Setup, 3308)
{
    text_Name = "Griffin";
    my_ship = 1;
}
