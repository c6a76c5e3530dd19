// The small bomb: a heavy ball that falls, turns along its path and bursts on the first thing it touches.
#include "game/objects/PlayerBomb.h"

#include "game/kit/Kit.h"

VARIABLES();

EVENT(obj_Bomb_Small, Create) { bomb::SmallBombRecord(); }

EVENT(obj_Bomb_Small, Alarm, 0) {}

EVENT(obj_Bomb_Small, Step) { bomb::TurnAlongPath(); }

EVENT(obj_Bomb_Small, Destroy) { bomb::Burst(1, 28, 22, 0.5); }
