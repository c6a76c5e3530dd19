// The in-mission tutorial monitor: the first time the hook takes hold, the ship loses 30 % of its health or
// the secondary weapon runs dry, it pauses the game with a built-in tip.
#include "game/kit/Kit.h"
#include "game/objects/InMissionTutorial.h"

VARIABLES(AM_ON, DRAW_CIRCLE, FULLSCREEN, GAMEPAD_CONTROLS, IM_MONITOR, MOBILE_CONTROLS, MOUSE_CONTROLS, MSG_ON,
          Max_Health, PMENU, USE_TUTORIAL, bomb_count, fnt_col_green, g_player_id, message, message_g, message_k,
          message_m, missile_pod, player_carrying, t_Sep, t_wid, target_obj, text_font, win_scale_factor);
SCRIPTS(game_pause);

FILE_LOCAL_BEGIN

// A tip comes up: its flag cleared, the ship as the target without a ring, the game paused, its texts.
void Tip(int flag, const char* all, const char* pad, const char* keys, const char* touch)
{
    global.IM_MONITOR[flag] = 0;
    target_obj = global.g_player_id;
    DRAW_CIRCLE = 0;
    game_pause(1);
    MSG_ON = 1;
    message = all;
    message_g = pad;
    message_k = keys;
    message_m = touch;
}

FILE_LOCAL_END;

EVENT(obj_IM_Tutorial_Monitor, Create)
{
    im_tutorial::BoxStart();
    AM_ON = 1;
}

EVENT(obj_IM_Tutorial_Monitor, Begin_Step)
{
    if (!(of(obj_ControlPanel)[USE_TUTORIAL] > 0.5)) return;
    if (global.IM_MONITOR[0] > 0.5 && global.player_carrying > 0.5)
        Tip(0, "", "You've attached your grapple. You can release it at any time by pressing button 'A'.",
            "You've attached your grapple. You can release it at any time by pressing the 'S' key.",
            "You've attached your grapple. You can release it at any time by tapping the release in the top left.");
    if (global.IM_MONITOR[1] > 0.5 && health < global.Max_Health * 0.7)
        Tip(1,
            "Your ship is damaged, if you take too many hits you will exploded. You can land back on your base and "
            "get your ship repaired.",
            "", "", "");
    if (global.IM_MONITOR[2] > 0.5 && instance_exists(global.g_player_id)) {
        // A pod that cannot be found has no ammunition left.
        Value pod = of(global.g_player_id)[missile_pod];
        Value left = instance_exists(pod) ? Value(of(pod)[bomb_count]) : Value(0);
        if (left == 0)
            Tip(2,
                "Bombs, Rockets, Missiles, they're all awesome until you run out. If you land back on your base you "
                "can get some more.",
                "", "", "");
    }
}

EVENT(obj_IM_Tutorial_Monitor, Step) { im_tutorial::Dismissal(); }

EVENT(obj_IM_Tutorial_Monitor, User, 0)
{
    MSG_ON = 0;
    global.PMENU = 0;
    game_pause(0);
}

EVENT(obj_IM_Tutorial_Monitor, Draw) {}

EVENT(obj_IM_Tutorial_Monitor, Draw_GUI)
{
    if (!(MSG_ON > 0.5)) return;
    Value cx = view_wview[0] * 0.5, cy = view_hview[0] * 0.5;
    if (target_obj > 0.5 && instance_exists(target_obj)) {
        cx = of(target_obj)[x] - view_xview[0];
        cy = of(target_obj)[y] - view_yview[0];
    }
    if (global.FULLSCREEN > 0.5) {
        cx *= win_scale_factor;
        cy *= win_scale_factor;
    }
    // The button keeps its place at the bottom right, beside the box, wherever the ship is.
    Value ux = 622, uy = view_hview[0] - 104;
    if (global.FULLSCREEN > 0.5) uy *= win_scale_factor;
    draw_sprite_ext(spr_IM_Fade, 0, cx, cy, 10, 10, 0, c_white, 0.75);
    draw_sprite(global.GAMEPAD_CONTROLS > 0.5 ? spr_IM_But_G : spr_IM_But_K, 0, ux, uy);
    Value bx = 64, by = (view_hview[0] - 154) * win_scale_factor;
    draw_sprite(spr_IM_Tut_Message, 0, bx, by);
    draw_set_font(text_font);
    draw_set_colour(fnt_col_green);
    if (!is_string(message) || message != "") {
        draw_text_ext(bx, by, message, t_Sep, t_wid);
        return;
    }
    if (global.GAMEPAD_CONTROLS > 0.5) draw_text_ext(bx, by, message_g, t_Sep, t_wid);
    if (global.MOUSE_CONTROLS > 0.5) draw_text_ext(bx, by, message_k, t_Sep, t_wid);
    if (global.MOBILE_CONTROLS > 0.5) draw_text_ext(bx, by, message_m, t_Sep, t_wid);
}
