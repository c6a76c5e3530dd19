// Small shared helpers: two-decimal rounding, a coin flip, a yes/no text, the debug-message queue, a
// water-plume burst, and the scripts whose bodies are empty.
#include "game/kit/Kit.h"

VARIABLES(debug_queue, debug_queue_buffer, parsys_below, part_Water_Plume, pemitt);

SCRIPT(dec_two) { RETURN(round(argument[0] * 100) * 0.01); }

SCRIPT(coin_flip) { RETURN(irandom(1) == 1 ? 1 : 0); }

SCRIPT(bool_string) { RETURN(argument[0] > 0.5 ? "TRUE" : "FALSE"); }

SCRIPT(pad)
{
    pemitt = part_emitter_create(global.parsys_below);
    part_emitter_region(global.parsys_below, pemitt, x, x, y, y, ps_shape_ellipse, ps_distr_linear);
    part_emitter_burst(global.parsys_below, pemitt, global.part_Water_Plume, 33);
    part_emitter_destroy(global.parsys_below, pemitt);
}

SCRIPT(msg_debug_add) { ds_queue_enqueue(of(obj_ControlPanel)[debug_queue], argument[0]); }

SCRIPT(msg_debug_clear)
{
    ds_queue_clear(of(obj_ControlPanel)[debug_queue]);
    ds_queue_clear(of(obj_ControlPanel)[debug_queue_buffer]);
}

SCRIPT(create_additional_colors) {}
SCRIPT(player_fire_gun) {}
SCRIPT(save_medals) {}
SCRIPT(scratch_pad) {}
