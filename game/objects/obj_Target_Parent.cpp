// The shooting targets' parent: a target of the enemies' family that shots mark for the side that hit it,
// standing still until its room sets it moving.
#include "game/kit/Kit.h"

VARIABLES(dir_right, oh_offest_x, oh_offest_y, oh_type, speed_x, speed_y, sprite_num);

EVENT(obj_Target_Parent, Create)
{
    event_inherited();
    speed_x = 0;
    speed_y = 0;
    // The children's steps read these before any shot or room code may have set them.
    dir_right = 1;
    sprite_num = 0;
    // A target is an objective: the HUD's marker reads its kind and offset once the ship is near it.
    oh_type = 0;
    oh_offest_x = 0;
    oh_offest_y = 0;
}
