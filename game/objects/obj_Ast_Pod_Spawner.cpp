// The asteroid pod spawner: the mine spawner releasing asteroid pods.
#include "game/kit/Kit.h"

VARIABLES(spawn_type);

EVENT(obj_Ast_Pod_Spawner, Create)
{
    event_inherited();
    spawn_type = 505;
}
