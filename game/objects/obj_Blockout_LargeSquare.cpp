// A large square of level geometry, with a small path-finding tweaker on each corner.
#include "game/kit/Kit.h"

VARIABLES(player_Damage);

EVENT(obj_Blockout_LargeSquare, Create)
{
    player_Damage = 1;
    instance_create(bbox_left, bbox_top, obj_pf_tweaker_small);
    instance_create(bbox_right, bbox_top, obj_pf_tweaker_small);
    instance_create(bbox_left, bbox_bottom, obj_pf_tweaker_small);
    instance_create(bbox_right, bbox_bottom, obj_pf_tweaker_small);
}
