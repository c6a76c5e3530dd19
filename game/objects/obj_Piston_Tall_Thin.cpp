// The tall thin piston: the large piston with a longer, thinner ram.
#include "game/kit/Kit.h"
#include "game/objects/Pistons.h"

VARIABLES();

EVENT(obj_Piston_Tall_Thin, Create)
{
    event_inherited();
    pistons::SetUp(obj_Anim_Col_Piston_Thin, 200, 180, snd_Piston_Thin_Close);
}

EVENT(obj_Piston_Tall_Thin, Destroy)
{
    event_inherited();
    pistons::Destroy();
}

EVENT(obj_Piston_Tall_Thin, Step) { pistons::Step(); }
