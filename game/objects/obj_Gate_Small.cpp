// The small race gate (about half the height): a post of a racing chain that counts the ship's pass.
#include "game/kit/Kit.h"
#include "game/objects/OwnedHandles.h"
#include "game/objects/RaceGate.h"

VARIABLES(gate_On, objective_monitor_list, s_emit);
SCRIPTS(draw_shadow);

EVENT(obj_Gate_Small, Create) { race_gate::Create(true); }

EVENT(obj_Gate_Small, Room_Start)
{
    // Straight onto the list, with no check for a duplicate.
    ds_list_add(of(obj_Objective_Controller)[objective_monitor_list], id);
    race_gate::ChooseSkin();
}

EVENT(obj_Gate_Small, Alarm, 10) { gate_On = 1; }

EVENT(obj_Gate_Small, Begin_Step) {}

EVENT(obj_Gate_Small, Step) { race_gate::Slide(); }

EVENT(obj_Gate_Small, Collision, obj_Player) { race_gate::Pass(); }

EVENT(obj_Gate_Small, Animation_End) { race_gate::NextAnimation(); }

EVENT(obj_Gate_Small, Draw)
{
    draw_shadow();
    draw_self();
}

EVENT(obj_Gate_Small, Destroy) { audio_emitter_free(s_emit); }

// A room change removes it without its Destroy: its sound emitter goes here, and the sounds on it.
EVENT(obj_Gate_Small, Room_End) { s_emit = owned::FreeSoundEmitter(s_emit); }
