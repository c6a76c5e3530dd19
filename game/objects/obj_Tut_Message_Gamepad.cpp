// The game-pad scheme's tutorial message box: the page text and the stick or button picture at the screen
// centre; a click anywhere, or face button 1 held on pad 0, goes on.
#include "game/objects/TutorialMessage.h"

VARIABLES(g_pad_list, screen_centre_x, screen_centre_y);

EVENT(obj_Tut_Message_Gamepad, Create)
{
    static const char* const texts[5] = {
        "Whoops, no tutorial text set.",
        "Your ship is controlled using the left analog thumbstick.",
        "The gun turret on your ship is aimed with the right analog thumbstick.  Your fire with the left trigger "
        "button",
        "Collect objects by hovering over them. A magnet will auto-deploy to pick them up.  Drop them by landing on "
        "a base.  The chain can be released at any time by pressing the 'A' button",
        "Your secondary weapon is fired with the right trigger button."};
    tutorial_message::Create(texts);
}

EVENT(obj_Tut_Message_Gamepad, Mouse, 53) { tutorial_message::Continue(); }

// With no pad 0 connected the box asks about pad -1, which never answers.
EVENT(obj_Tut_Message_Gamepad, Step)
{
    Value pad = -1;
    if (Value(global.g_pad_list[0])) pad = 0;
    if (gamepad_button_check(pad, 32769)) tutorial_message::Continue();
}

EVENT(obj_Tut_Message_Gamepad, Draw_GUI)
{
    tutorial_message::DrawText();
    Value cx = global.screen_centre_x;
    Value cy = global.screen_centre_y;
    switch (tutorial_message::Page()) {
    case 1: draw_sprite_ext(spr_Left_stick, 0, cx, cy, 0.5, 0.5, 0, 16777215, 1); break;
    case 2: draw_sprite_ext(spr_Right_Stick_LT, 0, cx, cy, 0.5, 0.5, 0, 16777215, 1); break;
    case 3: draw_sprite_ext(spr_A_Button, 0, cx, cy, 0.5, 0.5, 0, 16777215, 1); break;
    case 4: draw_sprite_ext(spr_Right_Stick_RT, 0, cx, cy, 1, 1, 0, 16777215, 1); break;
    default: break;
    }
}

EVENT(obj_Tut_Message_Gamepad, Draw) { draw_self(); }
