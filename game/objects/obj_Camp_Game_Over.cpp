// The game-over screen of a lost campaign: the window covered red, and one button that saves and returns
// to the front end.
#include "game/kit/Kit.h"
#include "game/objects/CampaignPanel.h"

VARIABLES(back_h, back_w, miss_x1, miss_x2, miss_y1, miss_y2);
SCRIPTS(save_game);

FILE_LOCAL_BEGIN

void Return()
{
    save_game();
    room_goto(FrontEnd);
}

FILE_LOCAL_END;

EVENT(obj_Camp_Game_Over, Create)
{
    panel::Place();
    miss_x1 = x + 128;
    miss_x2 = x + 440;
    miss_y1 = y + 254;
    miss_y2 = y + 318;
    back_w = window_get_width();
    back_h = window_get_height();
}

EVENT(obj_Camp_Game_Over, Mouse, 4)
{
    if (point_in_rectangle(mouse_x, mouse_y, miss_x1, miss_y1, miss_x2, miss_y2)) Return();
}

EVENT(obj_Camp_Game_Over, Step)
{
    if (panel::Pad() && gamepad_button_check_pressed(0, gp_face1)) Return();
}

EVENT(obj_Camp_Game_Over, Draw)
{
    draw_set_colour(255);
    draw_set_alpha(0.75);
    draw_rectangle(0, 0, back_w, back_h, false);
    draw_set_alpha(1);
    draw_self();
}
