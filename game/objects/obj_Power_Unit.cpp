// The power unit: objective cargo plugged into a dead power node; wall hits while carried open leaks
// that spit sparks, down to 0 health where it stays deliverable.
#include "game/kit/Kit.h"
#include "game/objects/ObjectiveCargo.h"
#include "game/objects/WholeFlag.h"

#include <cmath>

// Wall hits while the unit is carried lower my_health, and num_leak is worked out from it; Step
// reads num_leak to pace the sparks and to choose which leak spits. Touching an unpowered node
// passes the power over, clears the global carrying state and destroys the unit, which in turn
// runs Destroy.
VARIABLES(ACTIVE, ALIVE, AM_OBJ, CARRIED, HAS_POWER, LIGHT_ON, OBJ_CURRENT, PAUSED, VULVERABLE, damage_divisor,
          damage_quotient, hook_point, light, my_health, num_leak, oh_offest_x, oh_offest_y, oh_type, p_dist, parent,
          parsys_below, part_Shrapnel_Power, part_Spark_2, pemitt, picked_up, player_carrying, player_detach,
          plume_Angle, primary_target, spark_count, spark_divisor, target);
SCRIPTS(arw_del, obj_del);

FILE_LOCAL_BEGIN
using namespace objective_cargo;
FILE_LOCAL_END;

EVENT(obj_Power_Unit, Create)
{
    event_inherited();
    MakeHookPoint(21);
    picked_up = 0;
    AM_OBJ = 0;
    Leaks(40);
    p_dist = 8;
    num_leak = 0;
    RestHere();
    pemitt = part_emitter_create(global.parsys_below);
    OBJ_CURRENT = 1;
    target = ds_queue_create();
    spark_count = 1;
    // At a room speed of 60 this is 120, so one leak sparks every 120 counted steps and four leaks
    // every 30.
    spark_divisor = room_speed * 2;
    ALIVE = 1;
    ACTIVE = 0;
    primary_target = noone;
    oh_type = 2;
    oh_offest_x = 0;
    oh_offest_y = 0;
}

EVENT(obj_Power_Unit, Begin_Step) { BeginStep(); }

// One open leak, chosen at random, spits sparks every spark_divisor / num_leak steps.
EVENT(obj_Power_Unit, Step)
{
    if (global.PAUSED || !(num_leak > 0)) return;
    spark_count += 1;
    Value d = spark_divisor / num_leak;
    if (std::fabs(std::fmod(spark_count.Real(), d.Real())) <= 1e-10) {
        Value k = irandom(num_leak - 1);
        // With more leaks than plume angles, the last angle is used, so the index stays inside the
        // array.
        if (!(k < array_length_1d(plume_Angle))) k = array_length_1d(plume_Angle) - 1;
        part_type_direction(global.part_Spark_2, plume_Angle[k], plume_Angle[k] + 70, 0, 0);
        Value px = x + lengthdir_x(p_dist, plume_Angle[k]);
        Value py = y + lengthdir_y(p_dist, plume_Angle[k]);
        part_emitter_region(global.parsys_below, pemitt, px, px, py, py, ps_shape_ellipse, ps_distr_linear);
        part_emitter_burst(global.parsys_below, pemitt, global.part_Spark_2, 5);
        // The particle type is global: without this reset, its other users would inherit the 70
        // degree fan set above.
        part_type_direction(global.part_Spark_2, 0, 360, 0, 0);
    }
}

EVENT(obj_Power_Unit, End_Step)
{
    if (AM_OBJ) PickUpAndRelease();
}

EVENT(obj_Power_Unit, Collision_obj_Blockout_Col_Parent, 0)
{
    if (whole_flag(CARRIED) && whole_flag(VULVERABLE)) {
        image_blend = c_red;
        my_health -= 1;
        if (my_health < 0) my_health = 0;
        // With a quotient of 4 and a divisor of 10, health 25 gives 4 - 2 = 2 leaks. The floor of
        // 0 on health caps the count at the quotient.
        num_leak = damage_quotient - IntDiv(my_health, damage_divisor);
    } else {
        image_blend = c_white;
    }
}

// Plugged into a node that has no power yet.
EVENT(obj_Power_Unit, Collision_obj_Power, 0)
{
    if (other.HAS_POWER) return;
    // Names in this block belong to the node. Its alarm 9 sends the off signal and alarm 0 creates
    // its hit point; the animation changes when the running loop ends.
    WITH(other.id) {
        HAS_POWER = 1;
        LIGHT_ON = 0;
        if (instance_exists(light)) WITH(light) { instance_destroy(); }
        alarm[9] = 1;
        alarm[0] = 1;
        if (parent != noone) WITH(parent) { alarm[1] = 1; }
        obj_del(id);
        arw_del(id);
    }
    global.player_carrying = 0;
    global.player_detach = 1;
    if (instance_exists(hook_point)) WITH(hook_point) { instance_destroy(); }
    instance_destroy();
}

EVENT(obj_Power_Unit, Collision_obj_Base, 0) {}
EVENT(obj_Power_Unit, Collision_obj_Ai_Parent, 0) {}

EVENT(obj_Power_Unit, Destroy) { Finish(global.part_Shrapnel_Power, false); }
