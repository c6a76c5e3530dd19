// The pause screen's menus' rows, laid out where they are drawn.
#include "game/objects/PauseMenuRows.h"

VARIABLES(active_lx, active_ly, active_rx, active_ry, button_spacing, button_width, text_step);

namespace pause_menu {

void RowsInView()
{
    for (Value i = 0; i < array_length_1d(active_lx); i += 1) {
        active_lx[i] = x - view_xview[0];
        active_ly[i] = y - view_yview[0] + i * text_step + i * button_spacing;
        active_rx[i] = active_lx[i] + button_width;
        active_ry[i] = active_ly[i] + text_step;
    }
}

} // namespace pause_menu
