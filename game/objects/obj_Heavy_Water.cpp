// The heavy-water canister (and the brain box, its child): objective cargo that leaks vapour plumes as it
// is damaged and loses the mission when its health runs out.
#include "game/kit/Kit.h"
#include "game/objects/OwnedHandles.h"
#include "game/objects/RescueCargo.h"

VARIABLES(PAUSED, num_leak, p_dist, parsys_below, part_Water_Plume, pemitt, plume_Angle, s_emit);
SCRIPTS(draw_shadow);

EVENT(obj_Heavy_Water, Create) { rescue_cargo::Create(); }
EVENT(obj_Heavy_Water, Begin_Step) { rescue_cargo::BeginStep(); }
EVENT(obj_Heavy_Water, Step) { rescue_cargo::Step(); }
EVENT(obj_Heavy_Water, End_Step) { rescue_cargo::EndStep(); }
EVENT(obj_Heavy_Water, Alarm, 10) { rescue_cargo::RadioLine(); }
EVENT(obj_Heavy_Water, Collision_obj_Blockout_Col_Parent, 0) { rescue_cargo::WallHit(); }
EVENT(obj_Heavy_Water, Destroy) { rescue_cargo::Destroy(); }

// The open leaks puff vapour, fixed in room space.
EVENT(obj_Heavy_Water, Draw)
{
    draw_shadow();
    draw_self();
    if (global.PAUSED) return;
    for (Value i = 0; i < num_leak; i += 1) {
        part_type_direction(global.part_Water_Plume, plume_Angle[i], plume_Angle[i] + 30, 0, 0);
        Value px = x + lengthdir_x(p_dist, plume_Angle[i]);
        Value py = y + lengthdir_y(p_dist, plume_Angle[i]);
        part_emitter_region(global.parsys_below, pemitt, px, px, py, py, ps_shape_ellipse, ps_distr_linear);
        part_emitter_burst(global.parsys_below, pemitt, global.part_Water_Plume, 5);
    }
    part_type_direction(global.part_Water_Plume, 0, 360, 0, 0);
}

// A room change removes it without its Destroy: its sound emitter goes here, and the sounds on it.
EVENT(obj_Heavy_Water, Room_End) { s_emit = owned::FreeSoundEmitter(s_emit); }
