// A ramp of level geometry, with a path-finding tweaker at each end of its slope when it stands square.
#include "game/kit/Kit.h"

VARIABLES(player_Damage);

EVENT(obj_BlockoutRampLeft, Create) { player_Damage = 1; }

// The slope's ends by the angle, its fraction dropped; a slanted ramp gets none.
EVENT(obj_BlockoutRampLeft, Room_Start)
{
    long long angle = static_cast<long long>(Value(image_angle).Real());
    if (angle == 0 || angle == 180) {
        instance_create(bbox_right, bbox_top, obj_pf_tweaker);
        instance_create(bbox_left, bbox_bottom, obj_pf_tweaker);
    } else if (angle == 90 || angle == 270) {
        instance_create(bbox_left, bbox_top, obj_pf_tweaker);
        instance_create(bbox_right, bbox_bottom, obj_pf_tweaker);
    }
}
