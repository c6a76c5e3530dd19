// The magnet hook: joins the first cargo it touches while nothing is carried, and goes when taken down.
#include "game/kit/Kit.h"

VARIABLES(carried_object_id, detach, my_health, nearest_objective_id, objective_num, picked_up,
          player_carrying);
SCRIPTS(draw_shadow);

EVENT(obj_Hook, Create)
{
    detach = 0;
    my_health = 0;
}

EVENT(obj_Hook, Step)
{
    if (detach) {
        global.carried_object_id = 0;
        instance_destroy();
    }
}

EVENT(obj_Hook, Collision_obj_Carried_Parent, 0)
{
    if (!instance_exists(other.id)) return;
    // A hook let go this frame (destroyed, or told to go) keeps its body to the frame's end: it takes nothing,
    // or the cargo would count as carried with no hook to hold it or to clear the carried id.
    if (!instance_exists(id) || detach) return;
    if (global.player_carrying == 0) {
        physics_joint_revolute_create(id, other.id, x, y, -20, 20, 1, 0, 0, 0, 0);
        global.player_carrying = 1;
        global.carried_object_id = other.id;
    }
    other.picked_up = 1;
    global.objective_num = 1;
    global.nearest_objective_id = noone;
}

EVENT(obj_Hook, Draw)
{
    draw_shadow();
    draw_self();
}
