// The diagonal barricade: a longer bar with its posts 98 pixels out; shots break it after 10 points.
#include "game/kit/Kit.h"
#include "game/objects/Barricade.h"

VARIABLES();

EVENT(obj_Barricade_diag, Create) { barricade::Create(98, true); }

EVENT(obj_Barricade_diag, Step) { barricade::Step(false); }

EVENT(obj_Barricade_diag, Draw) { barricade::Draw(false); }
