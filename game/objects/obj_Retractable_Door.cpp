// The retractable door facing the other way: its grid line runs forwards along its angle.
#include "game/kit/Kit.h"

VARIABLES(pf_add_x, pf_add_y, pf_clr_x, pf_clr_y);

EVENT(obj_Retractable_Door, Create)
{
    event_inherited();
    pf_add_x = x + lengthdir_x(132, image_angle);
    pf_add_y = y + lengthdir_y(132, image_angle);
    pf_clr_x = x + lengthdir_x(112, image_angle);
    pf_clr_y = y + lengthdir_y(112, image_angle);
}
