// The observation post, the miners' headquarters with a red light.
#include "game/kit/Kit.h"

VARIABLES(light_col);

EVENT(obj_Objective_Observation_Post, Create)
{
    event_inherited();
    light_col = 1;
}
