// The talking head: a speaker's portrait and dialogue box on the left or right of the screen that plays
// its queued lines (text, side, head sprite) one every 75 steps and hides when they run out, holding the
// mission controller's HUD flag off meanwhile. Each mission makes one; nothing in the game feeds it.
#include "game/kit/Kit.h"
#include "game/objects/WholeFlag.h"
#include "game/objects/OwnedHandles.h"

VARIABLES(DISPLAY_LEFT, DISPLAY_ON, alarm_step, dialogue_l_x, dialogue_r_x, dialogue_y, display_head,
          display_side, display_text, head_box_l_x, head_box_r_x, head_box_y, head_data, hud_Control_Panel,
          off_x, off_y, t_Sep, t_wid, text_data);

EVENT(obj_Talking_Head, Create)
{
    DISPLAY_ON = 0;
    DISPLAY_LEFT = 1;
    display_text = "";
    display_head = -4;
    text_data = ds_queue_create();
    display_side = ds_queue_create();
    head_data = ds_queue_create();
    alarm_step = 75;
    dialogue_l_x = sprite_get_width(spr_Talking_Head_Box);
    dialogue_r_x = 100;
    dialogue_y = 0;
    head_box_l_x = 0;
    head_box_r_x = 200;
    head_box_y = 0;
    off_x = 10;
    off_y = 10;
    t_wid = sprite_get_width(spr_Talking_Head_Dialogue) * 0.8;
    draw_set_font(fnt_Brief);
    t_Sep = string_height("G");
}

EVENT(obj_Talking_Head, Alarm, 0)
{
    if (ds_queue_empty(text_data)) {
        DISPLAY_ON = 0;
        of(obj_ControlPanel)[hud_Control_Panel] = 1;
        return;
    }
    display_text = ds_queue_dequeue(text_data);
    DISPLAY_LEFT = ds_queue_dequeue(display_side);
    display_head = ds_queue_dequeue(head_data);
    DISPLAY_ON = 1;
    of(obj_ControlPanel)[hud_Control_Panel] = 0;
    alarm[0] = alarm_step;
}

// The right-hand layout is the left one mirrored; a side between the two (above 0.5, whole part 0) shows
// neither.
EVENT(obj_Talking_Head, Draw_GUI)
{
    if (!whole_flag(DISPLAY_ON)) return;
    Value dialogue_x;
    if (whole_flag(DISPLAY_LEFT)) {
        draw_sprite(spr_Talking_Head_Box, 0, head_box_l_x, head_box_y);
        draw_sprite(display_head, 0, head_box_l_x, head_box_y);
        draw_sprite(spr_Talking_Head_Dialogue, 0, dialogue_l_x, dialogue_y);
        dialogue_x = dialogue_l_x;
    } else if (!DISPLAY_LEFT) {
        draw_sprite_ext(spr_Talking_Head_Box, 0, head_box_r_x, head_box_y, -1, 1, 0, c_white, 1);
        draw_sprite_ext(display_head, 0, head_box_r_x, head_box_y, -1, 1, 0, c_white, 1);
        draw_sprite_ext(spr_Talking_Head_Dialogue, 0, dialogue_r_x, dialogue_y, -1, 1, 0, c_white, 1);
        dialogue_x = dialogue_r_x;
    } else {
        return;
    }
    draw_set_font(fnt_Talking_Head);
    draw_set_colour(65280);
    draw_text_ext(dialogue_x + off_x, dialogue_y + off_y, display_text, t_Sep, t_wid);
}

EVENT(obj_Talking_Head, Destroy)
{
    ds_queue_destroy(text_data);
    ds_queue_destroy(display_side);
    ds_queue_destroy(head_data);
}

// A room change removes it without its Destroy: what it owns goes here, once.
EVENT(obj_Talking_Head, Room_End)
{
    text_data = owned::FreeQueue(text_data);
    display_side = owned::FreeQueue(display_side);
    head_data = owned::FreeQueue(head_data);
}
