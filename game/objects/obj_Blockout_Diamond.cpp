// A diamond of level geometry, with a path-finding tweaker on each point.
#include "game/kit/Kit.h"

VARIABLES(player_Damage);

EVENT(obj_Blockout_Diamond, Create)
{
    player_Damage = 1;
    instance_create(x, bbox_top, obj_pf_tweaker);
    instance_create(bbox_right, y, obj_pf_tweaker);
    instance_create(x, bbox_bottom, obj_pf_tweaker);
    instance_create(bbox_left, y, obj_pf_tweaker);
}
