// The touch scheme's tutorial message box: the page text and the thumb pad or gun switch picture; a click
// or touch anywhere goes on, and its room end raises the HUD flags the page introduced.
#include "game/objects/TutorialMessage.h"

VARIABLES(HC_FLIGHT, HC_GUNSWITCH, HC_LIVE, HC_MENU, HC_TURRET, HUD_CREATE, sx, sy, tut_num, window_height,
          window_width);

EVENT(obj_Tut_Message_Touch, Create)
{
    static const char* const texts[5] = {
        "Whoops, no tutorial text set.",
        "Your ship is controlled by placing your thumb in the circle in the lower left of the screen.",
        "The gun turret on your ship is controlled by placing your thumb on the circle in the lower right of the "
        "screen.",
        "Collect objects by hovering over them. A magnet will auto-deploy to pick them up.  Drop them by landing on "
        "a base.The chain can be released at any time by pressing the release button",
        "Use the button on the right to toggle between guns and rockets."};
    tutorial_message::Create(texts);
}

EVENT(obj_Tut_Message_Touch, Mouse, 53) { tutorial_message::Continue(); }

EVENT(obj_Tut_Message_Touch, Room_End)
{
    global.HUD_CREATE = 1;
    if (tut_num >= 2) global.HC_TURRET = 1;
    if (tut_num >= 1) global.HC_FLIGHT = 1;
    global.HC_MENU = 1;
    global.HC_LIVE = 1;
    if (tut_num >= 4) global.HC_GUNSWITCH = 1;
}

EVENT(obj_Tut_Message_Touch, Draw_GUI)
{
    tutorial_message::DrawText();
    int page = tutorial_message::Page();
    if (page == 1) draw_sprite_ext(spr_cpThumbPad, 0, sx + 64, sy + 64, 0.5, 0.5, 0, 16777215, 1);
    else if (page == 2)
        draw_sprite_ext(spr_cpThumbPad, 0, global.window_width - sx - 64, sy + 64, 0.5, 0.5, 0, 16777215, 1);
    else if (page == 4)
        draw_sprite_ext(spr_cp_Gun_Switch, 0, global.window_width * 0.5, global.window_height * 0.5, 1, 1, 0, 16777215, 1);
}

EVENT(obj_Tut_Message_Touch, Draw) { draw_self(); }
