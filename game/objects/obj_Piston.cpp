// The large piston: a retractable door whose panel is a ram that hurts, with dust after each close.
#include "game/kit/Kit.h"
#include "game/objects/Pistons.h"

VARIABLES();

EVENT(obj_Piston, Create)
{
    event_inherited();
    pistons::SetUp(obj_Anim_Col_Piston_Large, 132, 112, snd_Piston_Large_Close);
}

EVENT(obj_Piston, Destroy)
{
    event_inherited();
    pistons::Destroy();
}

EVENT(obj_Piston, Step) { pistons::Step(); }
