// The drone data bank: a destroy target.
#include "game/objects/DestroyTargets.h"

// Starts with the same values as the communications mast and hands Destroy, End Step and Draw to
// the same destroy_targets functions, so a change made there reaches both objects.
VARIABLES(am_objective, coins_carried, hit, my_damage, my_health);

EVENT(obj_Objective_Drone_DataBank, Create)
{
    am_objective = 0;
    coins_carried = 10;
    my_health = 10;
    my_damage = 0;
    hit = 0;
}

EVENT(obj_Objective_Drone_DataBank, Destroy) { destroy_targets::Leave(); }
EVENT(obj_Objective_Drone_DataBank, End_Step) { destroy_targets::EndStep(); }
EVENT(obj_Objective_Drone_DataBank, Collision, obj_Player) {}
EVENT(obj_Objective_Drone_DataBank, Collision, obj_Blockout_Col_Parent) {}
EVENT(obj_Objective_Drone_DataBank, Draw) { destroy_targets::Draw(); }
