// The wrecks' smoke and radio lines.
#include "game/objects/WreckSmoke.h"

// Smoke moves each emitter to the given rectangle before its burst, so the particles follow the
// caller's position. RadioLines empties the caller's two queues into the radio panel and then
// clears CAN_TRIGGER, so that later calls do nothing.
VARIABLES(CAN_TRIGGER, PARTICLE_OMEGA, PAUSED, head_data, local_head_data, local_text_data, parsys_above,
          parsys_below, part_Smoke, part_Smoke_2, part_Smoke_light, pemitt_smoke_front, pemitt_smoke_rear, text_data);

namespace wreck_smoke {

void Smoke(const Value& left, const Value& right, const Value& top, const Value& bottom)
{
    FILE_NAMES(global);
    // Leaving before the flip at the end keeps the front particle's turn unchanged through a
    // pause.
    if (global.PAUSED) return;
    part_emitter_region(global.parsys_above, pemitt_smoke_front, left, right, top, bottom, ps_shape_ellipse, ps_distr_linear);
    part_emitter_burst(global.parsys_above, pemitt_smoke_front, PARTICLE_OMEGA ? global.part_Smoke_2 : global.part_Smoke_light, 1);
    part_emitter_region(global.parsys_below, pemitt_smoke_rear, left, right, top, bottom, ps_shape_ellipse, ps_distr_linear);
    part_emitter_burst(global.parsys_below, pemitt_smoke_rear, global.part_Smoke, 1);
    PARTICLE_OMEGA = PARTICLE_OMEGA ? 0 : 1;
}

void RadioLines()
{
    FILE_NAMES(other);
    if (!CAN_TRIGGER) return;
    // The alarm goes off only after this event has ended, by which time the queues below are
    // filled.
    WITH(obj_Hud_LiveComm) { alarm[0] = 1; }
    // With no panel to take them the lines stay in the queues.
    while (!ds_queue_empty(local_text_data) && instance_exists(obj_Hud_LiveComm)) {
        WITH(obj_Hud_LiveComm) {
            // One text and one speaker move together, so the two queues must hold matching entries
            // in the same order; `other` is the caller.
            ds_queue_enqueue(text_data, ds_queue_dequeue(other.local_text_data));
            ds_queue_enqueue(head_data, ds_queue_dequeue(other.local_head_data));
        }
    }
    CAN_TRIGGER = 0;
}

} // namespace wreck_smoke
