// The space artillery: the artillery base with its mount 25 pixels toward its bottom edge and its bar
// above the origin.
#include "game/kit/Kit.h"

VARIABLES(gun_x, gun_y, hbar_width, hx, hy);

EVENT(obj_Space_Artillery, Create)
{
    event_inherited();
    gun_x = x + lengthdir_x(25, image_angle - 90);
    gun_y = y + lengthdir_y(25, image_angle - 90);
    hx = x - hbar_width * 0.5;
    hy = y - 12;
}
