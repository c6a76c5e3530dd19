// The keyboard and mouse scheme's tutorial message box: the page text and the keys, mouse or gun switch
// picture; a click anywhere goes on.
#include "game/objects/TutorialMessage.h"

// The shared tutorial_message code takes the five-entry text table in Create, continues on a click
// and reports the current page, which Draw_GUI uses to add a picture over the text.
VARIABLES(sx, sy, window_height, window_width);

EVENT(obj_Tut_Message_Mouse, Create)
{
    static const char* const texts[5] = {
        "Whoops, no tutorial text set.",
        "Your ship is controlled by using W,A,D or the cursor keys to tilt and thrust.",
        "The gun turret on your ship is directed with the mouse cursor.  The left mouse button fires.",
        ("Collect objects by hovering over them. A magnet will auto-deploy to pick them up.  Drop them by landing on "
         "a base.  The chain can be released at any time by pressing the space button"),
        "The right mouse button fires the secondary weapon."};
    tutorial_message::Create(texts);
}

EVENT(obj_Tut_Message_Mouse, Mouse, 53) { tutorial_message::Continue(); }

EVENT(obj_Tut_Message_Mouse, Draw_GUI)
{
    tutorial_message::DrawText();
    int page = tutorial_message::Page();
    // Pages 1 and 2 mirror each other across the window: with a width of 1280 and sx at 100, the
    // keys go at x 164 and the mouse at 1280 - 100 - 64 = 1116. Page 3 matches no branch, so it
    // shows its text alone.
    if (page == 1) draw_sprite_ext(spr_Flight_keys, 0, sx + 64, sy + 64, 0.5, 0.5, 0, 16777215, 1);
    else if (page == 2)
        draw_sprite_ext(spr_Mouse_turret, 0, global.window_width - sx - 64, sy + 64, 0.5, 0.5, 0, 16777215, 1);
    else if (page == 4)
        draw_sprite_ext(spr_cp_Gun_Switch, 0, global.window_width * 0.5, global.window_height * 0.5, 1, 1, 0, 16777215, 1);
}

EVENT(obj_Tut_Message_Mouse, Draw) { draw_self(); }
