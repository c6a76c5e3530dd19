// A holder that draws one sprite frame on the GUI layer once its owner switches it on.
#include "game/kit/Kit.h"

VARIABLES(AM_ON, s_Offest_Y, s_Offset_X, s_Rot, s_Scale_X, s_Scale_Y, s_Sprite, s_Sub_Image);

EVENT(obj_Mission_Sprite, Create)
{
    AM_ON = 0;
    s_Sprite = -4;
    s_Sub_Image = -1;
    s_Offset_X = 0;
    s_Offest_Y = 0;
    s_Scale_X = 1;
    s_Scale_Y = 1;
    s_Rot = 0;
    x = window_get_width() * 0.4;
    y = window_get_height() * 0.4;
}

EVENT(obj_Mission_Sprite, Draw_GUI)
{
    if (AM_ON > 0.5)
        draw_sprite_ext(s_Sprite, s_Sub_Image, x + s_Offset_X, y + s_Offest_Y, s_Scale_X, s_Scale_Y, s_Rot, 16777215, 1);
}
