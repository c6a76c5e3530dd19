// The parent of all cargo the hook can lift: delivery on a base or by user event 0, the bodies it collides
// with, and its drawing with a shadow.
#include "game/kit/Kit.h"
#include "game/objects/WholeFlag.h"

VARIABLES(ALWAYS_DROP, CAN_DROP, hook_point, player_carrying, player_detach, primary_objective);
SCRIPTS(draw_shadow);

EVENT(obj_Carried_Parent, Create) { ALWAYS_DROP = 1; }

EVENT(obj_Carried_Parent, Collision_obj_Destructable_New, 0) {}
EVENT(obj_Carried_Parent, Collision_obj_Player, 0) {}
EVENT(obj_Carried_Parent, Collision_obj_Rock_Parent, 0) {}

EVENT(obj_Carried_Parent, Collision_obj_Base, 0)
{
    if (whole_flag(other.CAN_DROP) || whole_flag(ALWAYS_DROP)) {
        global.player_carrying = 0;
        global.player_detach = 1;
        if (instance_exists(hook_point)) WITH(hook_point) { instance_destroy(); }
        instance_destroy();
    }
    if (global.primary_objective == id) global.primary_objective = noone;
    if (global.primary_objective == other.id) global.primary_objective = noone;
    show_debug_message("Carried object dropped on base");
}

// Delivered without a base.
EVENT(obj_Carried_Parent, User, 0)
{
    global.player_carrying = 0;
    global.player_detach = 1;
    if (instance_exists(hook_point)) WITH(hook_point) { instance_destroy(); }
    instance_destroy();
    if (global.primary_objective == id) global.primary_objective = noone;
    if (global.primary_objective == other.id) global.primary_objective = noone;
    show_debug_message("Carried object dropped on base");
}

EVENT(obj_Carried_Parent, Draw)
{
    draw_shadow();
    draw_self();
}
