// The animated barrier block: a solid, bouncy box with a looping sprite that blocks from every side.
#include "game/kit/Kit.h"

VARIABLES(PAUSED, player_Damage);

EVENT(obj_OneWay, Create) { player_Damage = 0; }
EVENT(obj_OneWay, Step) { image_speed = global.PAUSED > 0.5 ? 0 : 1; }
