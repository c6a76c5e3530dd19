// The straight barricade: a bar that blocks a strip of the path grid while it stands; shots break it after 10 points.
#include "game/kit/Kit.h"
#include "game/objects/Barricade.h"

VARIABLES();

EVENT(obj_Barricade_2, Create) { barricade::Create(64, true); }

EVENT(obj_Barricade_2, Step) { barricade::Step(true); }

EVENT(obj_Barricade_2, Draw) { barricade::Draw(true); }
