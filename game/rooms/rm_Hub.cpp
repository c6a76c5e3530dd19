// rm_Hub, the hub: no room code of its own; the four buttons' codes label them and give their rooms.
#include "game/kit/Kit.h"

VARIABLES(text_Name, this_room);

ROOM_CREATE(rm_Hub) {}

INSTANCE_CREATE(rm_Hub, 3280)
{
    text_Name = "Bar";
    this_room = rm_Bar;
}

INSTANCE_CREATE(rm_Hub, 3281)
{
    text_Name = "Briefing";
    this_room = rm_level_select;
}

INSTANCE_CREATE(rm_Hub, 3282)
{
    text_Name = "Ship Setup";
    this_room = rm_Ship_Setup;
}

INSTANCE_CREATE(rm_Hub, 3283)
{
    text_Name = "<< Go Back";
    this_room = FrontEnd;
}
