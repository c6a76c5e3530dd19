// The uranium canister: reactor fuel whose leaks puff plumes and which is lost when its health runs out.
#include "game/kit/Kit.h"
#include "game/objects/ObjectiveCargo.h"
#include "game/objects/ReactorFuel.h"

// Creation, delivery, wall hits, pick-up and the ending run in the shared reactor_fuel and
// objective_cargo code; the health check and the leak plumes are handled here.
VARIABLES(ALIVE, AM_OBJ, PAUSED, my_health, num_leak, p_dist, parsys_below, part_Shrapnel_Uranium,
          part_Uranium_Plume, pemitt, plume_Angle);
SCRIPTS(draw_shadow, obj_add);

EVENT(obj_Uranium, Create) { reactor_fuel::Create(); }

EVENT(obj_Uranium, Alarm, 0) { obj_add(id); }

EVENT(obj_Uranium, Begin_Step) { objective_cargo::BeginStep(); }

EVENT(obj_Uranium, End_Step)
{
    // ALIVE drops first because instance_destroy runs the Destroy event at once, so Finish already
    // sees 0. The return keeps a dying canister out of the pick-up code.
    if (my_health <= 0) {
        ALIVE = 0;
        instance_destroy();
        return;
    }
    if (AM_OBJ) objective_cargo::PickUpAndRelease();
}

EVENT(obj_Uranium, Collision_obj_Objective_Reactor, 0) { reactor_fuel::Deliver(); }
EVENT(obj_Uranium, Collision_obj_Blockout_Col_Parent, 0) { reactor_fuel::WallHit(); }
EVENT(obj_Uranium, Collision_obj_Ai_Parent, 0) {}
EVENT(obj_Uranium, Collision_obj_Player, 0) {}

EVENT(obj_Uranium, Draw)
{
    draw_shadow();
    draw_self();
    if (global.PAUSED) return;
    for (Value i = 0; i < num_leak; i += 1) {
        // The plume type is global, so its direction is set anew before each burst: a leak at 90
        // sprays between 90 and 120 degrees.
        part_type_direction(global.part_Uranium_Plume, plume_Angle[i], plume_Angle[i] + 30, 0, 0);
        Value px = x + lengthdir_x(p_dist, plume_Angle[i]);
        Value py = y + lengthdir_y(p_dist, plume_Angle[i]);
        part_emitter_region(global.parsys_below, pemitt, px, px, py, py, ps_shape_ellipse, ps_distr_linear);
        part_emitter_burst(global.parsys_below, pemitt, global.part_Uranium_Plume, 5);
    }
    // Gives the shared type its full circle back; otherwise it would keep the last leak's 30
    // degree cone.
    part_type_direction(global.part_Uranium_Plume, 0, 360, 0, 0);
}

EVENT(obj_Uranium, Destroy) { objective_cargo::Finish(global.part_Shrapnel_Uranium, false); }
