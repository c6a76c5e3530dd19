// The plasma drone: costs the game's health one point each time it touches the ship.
#include "game/kit/Kit.h"

VARIABLES();

EVENT(obj_DronePlasma, Create) {}

EVENT(obj_DronePlasma, Collision, obj_Player)
{
    action_set_relative(1);
    action_set_health(-1);
    action_set_relative(0);
}
