// The retry prompt's no button: a click or touch on it, or face button 2 held, has the secrets keeper
// discard the mission, clears its success and leaves for the front end or the campaign map.
#include "game/kit/Kit.h"

VARIABLES(FRONTEND_RETURN, GAMEPAD, SUCCESS, tx);

FILE_LOCAL_BEGIN

void GiveUp()
{
    of(obj_Score_Keeper)[alarm][1] = 1;
    of(obj_Objective_Controller)[SUCCESS] = 0;
    if (global.FRONTEND_RETURN) room_goto(FrontEnd);
    else room_goto(rm_Camp_Ceres);
}

FILE_LOCAL_END;

EVENT(obj_Retry_No, Step)
{
    for (tx = 0; tx <= 2; tx += 1) {
        if (device_mouse_check_button(tx, 1) &&
            point_in_rectangle(device_mouse_raw_x(tx), device_mouse_raw_y(tx), bbox_left, bbox_top, bbox_right, bbox_bottom))
            GiveUp();
    }
    if (gamepad_button_check(global.GAMEPAD, 32770)) GiveUp();
}

EVENT(obj_Retry_No, Draw_GUI_End) { draw_self(); }
