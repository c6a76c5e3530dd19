// The small target: shuttles between solid instances, paused or not, and leaves a wreck.
#include "game/kit/Kit.h"
#include "game/objects/ShootingTarget.h"

FILE_LOCAL_BEGIN
using namespace shooting_target;
FILE_LOCAL_END;

EVENT(obj_Target_Small, Step) { MoveOrTurn(place_free(NextX(), NextY()) > 0.5); }

EVENT(obj_Target_Small, Destroy) { Wreck(obj_Target_Dead_Small); }
