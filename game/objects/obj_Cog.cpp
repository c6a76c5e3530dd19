// The cog: reactor fuel for a cog machine, on the objective lists from room start when it is an
// objective; it takes any number of wall hits.
#include "game/kit/Kit.h"
#include "game/objects/ObjectiveCargo.h"
#include "game/objects/ReactorFuel.h"

VARIABLES(AM_OBJ, part_Shrapnel_Uranium);
SCRIPTS(arw_add, draw_shadow, obj_add);

EVENT(obj_Cog, Create) { reactor_fuel::Create(); }

EVENT(obj_Cog, Alarm, 0) { obj_add(id); }

EVENT(obj_Cog, Room_Start)
{
    if (AM_OBJ) {
        obj_add(id);
        arw_add(id);
    }
}

EVENT(obj_Cog, Begin_Step) { objective_cargo::BeginStep(); }

EVENT(obj_Cog, End_Step) { objective_cargo::PickUpAndRelease(); }

EVENT(obj_Cog, Collision_obj_Objective_Reactor, 0) { reactor_fuel::Deliver(); }
EVENT(obj_Cog, Collision_obj_Blockout_Col_Parent, 0) { reactor_fuel::WallHit(); }
EVENT(obj_Cog, Collision_obj_Ai_Parent, 0) {}
EVENT(obj_Cog, Collision_obj_Player, 0) {}

EVENT(obj_Cog, Draw)
{
    draw_shadow();
    draw_self();
}

EVENT(obj_Cog, Destroy) { objective_cargo::Finish(global.part_Shrapnel_Uranium, true); }
