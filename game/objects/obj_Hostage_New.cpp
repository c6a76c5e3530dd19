// The rescued hostage: objective cargo that drips blood as it is damaged and loses the mission when its
// health runs out.
#include "game/kit/Kit.h"
#include "game/objects/OwnedHandles.h"
#include "game/objects/RescueCargo.h"

VARIABLES(PAUSED, num_leak, parsys_below, part_Hos_Blood, pemitt, s_emit);
SCRIPTS(draw_shadow);

EVENT(obj_Hostage_New, Create) { rescue_cargo::Create(); }
EVENT(obj_Hostage_New, Begin_Step) { rescue_cargo::BeginStep(); }
EVENT(obj_Hostage_New, Step) { rescue_cargo::Step(); }
EVENT(obj_Hostage_New, End_Step) { rescue_cargo::EndStep(); }
EVENT(obj_Hostage_New, Alarm, 10) { rescue_cargo::RadioLine(); }
EVENT(obj_Hostage_New, Collision_obj_Blockout_Col_Parent, 0) { rescue_cargo::WallHit(); }
EVENT(obj_Hostage_New, Destroy) { rescue_cargo::Destroy(); }

// Each open leak drips blood from the bottom of the box, one chance in three a step.
EVENT(obj_Hostage_New, Draw)
{
    draw_shadow();
    draw_self();
    if (global.PAUSED) return;
    for (Value i = 0; i < num_leak; i += 1) {
        if (irandom(2) == 2) {
            part_emitter_region(global.parsys_below, pemitt, bbox_left, bbox_right, bbox_bottom - 5, bbox_bottom,
                                ps_shape_ellipse, ps_distr_linear);
            part_emitter_burst(global.parsys_below, pemitt, global.part_Hos_Blood, 1);
        }
    }
}

// A room change removes it without its Destroy: its sound emitter goes here, and the sounds on it.
EVENT(obj_Hostage_New, Room_End) { s_emit = owned::FreeSoundEmitter(s_emit); }
