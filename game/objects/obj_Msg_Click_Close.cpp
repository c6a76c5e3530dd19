// The message box the handler opens: a framed panel of pages turned by clicks; closing it lets the handler
// open the next message.
#include "game/objects/MessageBox.h"

// Holds the state of a paged message box and leaves the work to message_box, which shares these
// fields. Step lays the text out while process_text is 1, then follows the view, and a press on
// the box turns the page. Destroy reports back to pID through screen_clear.
VARIABLES(chr_ptr, display_Font, display_Text, display_Text_On, message_num, message_text, msg_Box_Buffer_h,
          msg_Box_Buffer_w, msg_Box_Height, msg_Box_Width, msg_Text_Offset_x, msg_Text_Offset_y, mx, my, num_lines,
          num_width, pID, process_text, screen_clear, text_Box_Width, text_X, text_Y, tile_size, width_ptr,
          window_height, window_width);

EVENT(obj_Msg_Click_Close, Create)
{
    pID = 0;
    // noone differs from the empty string, so the first Step already lays out: the pages have to
    // be set before it.
    message_text[0] = noone;
    message_num = 0;
    display_Text = -1;
    display_Font = fnt_Msg_Consolas;
    process_text = 1;
    display_Text_On = 0;
    text_Box_Width = 20;
    num_lines = 1;
    num_width = 1;
    msg_Box_Width = 0;
    msg_Box_Height = 0;
    msg_Box_Buffer_w = 5;
    msg_Box_Buffer_h = 4;
    msg_Text_Offset_x = 20;
    msg_Text_Offset_y = 16;
    tile_size = sprite_get_height(spr_MsgBox);
    mx = global.window_width / 2;
    my = global.window_height / 2;
    text_X = x + 12;
    text_Y = y + 12;
}

EVENT(obj_Msg_Click_Close, Destroy)
{
    if (instance_exists(pID)) of(pID)[screen_clear] = 1;
}

EVENT(obj_Msg_Click_Close, Step)
{
    if (process_text == 1 && message_text[0] != "") message_box::LayOut(Value("\n\nTap to continue."));
    message_box::FollowView();
}

EVENT(obj_Msg_Click_Close, Mouse, 4) { message_box::NextPage(); }

EVENT(obj_Msg_Click_Close, Draw_GUI) { message_box::Draw(); }

// An empty Draw replaces the default sprite drawing, which leaves the box to Draw_GUI.
EVENT(obj_Msg_Click_Close, Draw) {}
