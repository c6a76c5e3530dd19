// The room's appearance out of black: a window-sized black rectangle that grows clearer each drawn frame.
#include "game/kit/Kit.h"

VARIABLES(alpha_current, alpha_step, back_h, back_w);

EVENT(obj_Fade_In, Create)
{
    back_w = window_get_width();
    back_h = window_get_height();
    alpha_current = 1;
    alpha_step = 0.06;
}

EVENT(obj_Fade_In, Draw)
{
    draw_set_colour(c_black);
    draw_set_alpha(alpha_current);
    draw_rectangle(0, 0, back_w, back_h, false);
    alpha_current -= alpha_step;
    draw_set_alpha(1);
    if (alpha_current - 0.01 <= 0.0000000001) instance_destroy();
}
