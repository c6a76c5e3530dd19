// The radar station: a destroy target with a dish that tracks the gunship.
#include "game/objects/DestroyTargets.h"

VARIABLES(am_objective, coins_carried, dish, hit, my_damage, my_health);

EVENT(obj_Objective_Radar, Create)
{
    dish = instance_create(x, y, obj_Radar_Dish);
    am_objective = 0;
    coins_carried = 10;
    my_health = 10;
    my_damage = 0;
    hit = 0;
}

EVENT(obj_Objective_Radar, Destroy)
{
    destroy_targets::Leave();
    WITH(dish) { instance_destroy(); }
}

EVENT(obj_Objective_Radar, End_Step) { destroy_targets::EndStep(); }
EVENT(obj_Objective_Radar, Collision, obj_Player) {}
EVENT(obj_Objective_Radar, Collision, obj_Blockout_Col_Parent) {}
EVENT(obj_Objective_Radar, Draw) { destroy_targets::Draw(); }
