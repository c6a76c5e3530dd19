// The miners' communications relay: an objective that wakes the instance it is wired to when destroyed.
#include "game/objects/DestroyTargets.h"

VARIABLES(AM_OBJ, hit, my_damage, my_health, objective_monitor_list, trigger_target);
SCRIPTS(obj_del);

EVENT(obj_Miner_Comms, Create)
{
    my_health = 20;
    my_damage = 0;
    hit = 0;
    AM_OBJ = 0;
    trigger_target = -4;
}

EVENT(obj_Miner_Comms, Destroy)
{
    if (AM_OBJ) obj_del(id);
    // The wired factory may be gone by now: the signal then reaches no one instead of ending the game.
    if (trigger_target != -4) WITH(trigger_target) { alarm[9] = 1; }
}

EVENT(obj_Miner_Comms, Room_Start)
{
    if (AM_OBJ) ds_list_add(of(obj_Objective_Controller)[objective_monitor_list], id);
}

EVENT(obj_Miner_Comms, End_Step) { destroy_targets::EndStep(); }
EVENT(obj_Miner_Comms, Collision, obj_Player) {}
EVENT(obj_Miner_Comms, Collision, obj_Blockout_Col_Parent) {}
EVENT(obj_Miner_Comms, Draw) { destroy_targets::Draw(); }
