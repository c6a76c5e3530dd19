// The drone communications mast: a destroy target.
#include "game/objects/DestroyTargets.h"

// Gives the mast 10 health and no pending damage, then leaves its removal, its damage step and its
// drawing to the shared destroy_targets functions; both collision events do nothing.
VARIABLES(am_objective, coins_carried, hit, my_damage, my_health);

EVENT(obj_Objective_Drone_Comms, Create)
{
    am_objective = 0;
    coins_carried = 10;
    my_health = 10;
    my_damage = 0;
    hit = 0;
}

EVENT(obj_Objective_Drone_Comms, Destroy) { destroy_targets::Leave(); }
EVENT(obj_Objective_Drone_Comms, End_Step) { destroy_targets::EndStep(); }
EVENT(obj_Objective_Drone_Comms, Collision, obj_Player) {}
EVENT(obj_Objective_Drone_Comms, Collision, obj_Blockout_Col_Parent) {}
EVENT(obj_Objective_Drone_Comms, Draw) { destroy_targets::Draw(); }
