// A message box with a yes/no footer: laid out once code gives it pages, turned by clicks like the
// click-close box; it keeps no answer.
#include "game/objects/MessageBox.h"

// Shows paged text by running message_box on the instance's own fields. It starts idle: Step skips
// the layout until other code has set a first page and process_text, though it follows the view
// from the start.
VARIABLES(chr_ptr, display_Font, display_Text, display_Text_On, message_num, message_text, msg_Box_Buffer_h,
          msg_Box_Buffer_w, msg_Box_Height, msg_Box_Width, msg_Text_Offset_x, msg_Text_Offset_y, mx, my, num_lines,
          num_width, process_text, text_Box_Width, text_X, text_Y, tile_size, width_ptr, window_height,
          window_width);

EVENT(obj_Msg_Yes_No, Create)
{
    message_text[0] = "";
    message_num = 0;
    display_Text = -1;
    display_Font = fnt_Msg_Consolas;
    // Set the pages first and this flag to 1 last; an empty first page also holds the layout back.
    process_text = 0;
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

EVENT(obj_Msg_Yes_No, Destroy) {}

EVENT(obj_Msg_Yes_No, Step)
{
    if (process_text == 1 && message_text[0] != "") message_box::LayOut(Value("\n\n(X) No\t\tYes (>)"));
    message_box::FollowView();
}

// The footer is plain text: a press turns the page whichever of its words it lands on.
EVENT(obj_Msg_Yes_No, Mouse, 4) { message_box::NextPage(); }

EVENT(obj_Msg_Yes_No, Draw_GUI) { message_box::Draw(); }

EVENT(obj_Msg_Yes_No, Draw) {}
