// One memory cell of the puzzle: hidden until pressed, then its colour shows, a red one sparking, and the
// board counts it once.
#include "game/kit/Kit.h"

VARIABLES(elec_sprite, fail_count, m, memory_open, my_parent, win_count);

EVENT(obj_Hack_Memory, Create)
{
    m = 0;
    memory_open = 0;
    elec_sprite = 0;
}

EVENT(obj_Hack_Memory, Mouse, 4)
{
    show_debug_message("Mem clicked");
    if (m > 0.5) return;
    m = 1;
    if (memory_open == 2) of(my_parent)[fail_count] += 1;
    if (memory_open == 5) of(my_parent)[win_count] += 1;
}

EVENT(obj_Hack_Memory, Draw)
{
    if (!(m > 0.5)) {
        draw_sprite_ext(sprite_index, 0, x, y, image_xscale, image_yscale, image_angle, image_blend, image_alpha);
        return;
    }
    draw_sprite_ext(sprite_index, memory_open, x, y, image_xscale, image_yscale, image_angle, image_blend, image_alpha);
    if (memory_open == 2)
        draw_sprite_ext(spr_Frazzle, elec_sprite - 2 * floor(elec_sprite / 2), x, y, image_xscale, image_yscale,
                        image_angle, image_blend, image_alpha);
    elec_sprite += 1;
}
