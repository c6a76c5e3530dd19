// The credits: the roll moves up through a fixed window a pixel a frame, awards the credits achievement at
// its end and hands back to the main menu then, or earlier on a click or Enter.
#include "game/kit/Kit.h"

VARIABLES(AM_ON, MOUSE_CONTROLS, STEAM_ON, back_num, parent, scroll_end, scroll_pos, scroll_speed);

EVENT(obj_Menu_Credits, Create)
{
    event_inherited();
    scroll_pos = 0;
    scroll_speed = 1;
    scroll_end = 640;
    back_num = 0;
}

EVENT(obj_Menu_Credits, Step)
{
    if (AM_ON > 0.5 && global.MOUSE_CONTROLS > 0.5 && mouse_check_button_pressed(mb_left)) {
        audio_play_sound(snd_FE_Button_Press, 100, false);
        event_user(0);
    }
    if (AM_ON > 0.5 && global.MOUSE_CONTROLS > 0.5 && keyboard_check_pressed(vk_enter)) {
        audio_play_sound(snd_FE_Button_Press, 100, false);
        event_user(0);
    }
}

EVENT(obj_Menu_Credits, Draw_End)
{
    draw_sprite_part(spr_Credit_Roll, 0, 0, scroll_pos, 480, 250, x, y);
    scroll_pos += scroll_speed;
    if (scroll_pos > scroll_end) {
        if (global.STEAM_ON > 0.5 && !(steam_get_achievement("credits") > 0.5)) steam_set_achievement("credits");
        event_user(0);
    }
}

EVENT(obj_Menu_Credits, User, 0)
{
    // A parent that is gone is passed over: the credits still close.
    if (instance_exists(parent)) of(parent)[AM_ON] = 1;
    instance_destroy();
}
