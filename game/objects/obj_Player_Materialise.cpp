// The flash of a ship materialising at a spawn point: its frames play once.
#include "game/kit/Kit.h"

EVENT(obj_Player_Materialise, Animation_End) { instance_destroy(); }
