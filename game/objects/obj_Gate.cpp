// The race gate: a post of a racing chain that counts the ship's pass and switches on the next gate.
#include "game/kit/Kit.h"
#include "game/objects/OwnedHandles.h"
#include "game/objects/RaceGate.h"

VARIABLES(gate_On, s_emit);
SCRIPTS(draw_shadow, obj_add);

EVENT(obj_Gate, Create) { race_gate::Create(false); }

EVENT(obj_Gate, Room_Start)
{
    obj_add(id);
    show_debug_message("Add to objective list - " + string(id));
    race_gate::ChooseSkin();
}

EVENT(obj_Gate, Alarm, 10) { gate_On = 1; }

EVENT(obj_Gate, Begin_Step) {}

EVENT(obj_Gate, Step) { race_gate::Slide(); }

EVENT(obj_Gate, Collision, obj_Player) { race_gate::Pass(); }

EVENT(obj_Gate, Animation_End) { race_gate::NextAnimation(); }

EVENT(obj_Gate, Draw)
{
    draw_shadow();
    draw_self();
}

EVENT(obj_Gate, Destroy) { audio_emitter_free(s_emit); }

// A room change removes it without its Destroy: its sound emitter goes here, and the sounds on it.
EVENT(obj_Gate, Room_End) { s_emit = owned::FreeSoundEmitter(s_emit); }
