// The part barricade: a bar with one end post, ahead of its centre; shots break it after 10 points.
#include "game/kit/Kit.h"
#include "game/objects/Barricade.h"

VARIABLES();

EVENT(obj_Barricade_Part, Create) { barricade::Create(64, false); }

EVENT(obj_Barricade_Part, Step) { barricade::Step(false); }

EVENT(obj_Barricade_Part, Draw) { barricade::Draw(false); }
