// The move marker of a defence point: measures once, at room start, the free space around it, which a
// point standing on it takes as its radius.
#include "game/kit/Kit.h"

VARIABLES(defend_radius, rot_clamp, size_buffer);

EVENT(obj_Defend_Move, Create)
{
    defend_radius = 0;
    rot_clamp = 0;
    size_buffer = 56;
}

// The first circle from 32 pixels up, in steps of 8, that meets level geometry or a destructible building,
// less the clearance; beyond 312 pixels every radius ends in the cap, so the search stops there.
EVENT(obj_Defend_Move, Room_Start)
{
    Value r = 32;
    while (r - size_buffer < 256 && collision_circle(x, y, r, obj_Blockout_Col_Parent, true, false) == noone &&
           collision_circle(x, y, r, obj_Destructable_New, true, false) == noone)
        r += 8;
    defend_radius = r - size_buffer;
    if (defend_radius > 256) defend_radius = 256;
    Value n = (256 - defend_radius) / 32;
    rot_clamp = 0.5 + n * 0.25;
}

EVENT(obj_Defend_Move, Draw) {}
EVENT(obj_Defend_Move, Draw_End) {}
