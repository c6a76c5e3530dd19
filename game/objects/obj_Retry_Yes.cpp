// The retry prompt's yes button: a click or touch on it, or face button 1 held, counts a retry with the
// secrets keeper and restarts the mission room.
#include "game/kit/Kit.h"

VARIABLES(GAMEPAD, retry_count, tx);

FILE_LOCAL_BEGIN

void Retry()
{
    WITH(obj_Score_Keeper) { retry_count += 1; }
    room_restart();
}

FILE_LOCAL_END;

EVENT(obj_Retry_Yes, Step)
{
    for (tx = 0; tx <= 2; tx += 1) {
        if (device_mouse_check_button(tx, 1) &&
            point_in_rectangle(device_mouse_raw_x(tx), device_mouse_raw_y(tx), bbox_left, bbox_top, bbox_right, bbox_bottom))
            Retry();
    }
    if (gamepad_button_check(global.GAMEPAD, 32769)) Retry();
}

EVENT(obj_Retry_Yes, Draw_GUI_End) { draw_self(); }
