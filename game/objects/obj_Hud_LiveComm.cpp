// The radio panel in the GUI layer's top left corner: it opens when lines are queued on it (text and
// speaker, in pairs, then alarm 0), shows each line for three seconds beside the speaker's head, and
// closes by itself when the queue has run dry. Its second track is the grapple indicator; its "Life"
// slot shows the lives left.
#include "game/kit/Kit.h"
#include "game/objects/OwnedHandles.h"

VARIABLES(DISPLAY_ON, MOBILE_CONTROLS, PAUSED, RECORD_VIDEO, alarm_step, dialogue_x, dialogue_y, display_head,
          display_text, fnt_col_green, head_data, t_Sep, t_wid, text_data, text_font);

EVENT(obj_Hud_LiveComm, Create)
{
    skeleton_animation_set_ext("comm_close_idle", 0);
    skeleton_animation_set_ext("grap_close_idle", 1);
    alarm[11] = 1;
    x = 0;
    y = 0;
    if (!global.MOBILE_CONTROLS) {
        image_xscale = 1.3;
        image_yscale = 1.3;
    }
    fnt_col_green = make_colour_rgb(0, 215, 0);
    DISPLAY_ON = 0;
    display_text = "";
    display_head = -4;
    text_data = ds_queue_create();
    head_data = ds_queue_create();
    alarm_step = room_speed * 3;
    dialogue_x = 189 * image_xscale;
    dialogue_y = 38 * image_yscale;
    t_wid = 380 * image_xscale;
    text_font = 17;
    draw_set_font(text_font);
    t_Sep = string_height("G");
}

// The first waiting line is taken at once; it is drawn once alarm 2 has opened the panel.
EVENT(obj_Hud_LiveComm, Alarm, 0)
{
    skeleton_animation_set_ext("comm_open", 0);
    alarm[2] = 20;
    alarm[10] = 1;
}

EVENT(obj_Hud_LiveComm, Alarm, 1)
{
    skeleton_animation_set_ext("comm_close", 0);
    alarm[3] = 20;
}

// The line on show gets its full time from the moment the panel stands open.
EVENT(obj_Hud_LiveComm, Alarm, 2)
{
    skeleton_animation_set_ext("comm_open_idle", 0);
    DISPLAY_ON = 1;
    alarm[10] = alarm_step;
}

EVENT(obj_Hud_LiveComm, Alarm, 3) { skeleton_animation_set_ext("comm_close_idle", 0); }

EVENT(obj_Hud_LiveComm, Alarm, 4)
{
    skeleton_animation_set_ext("grap_open", 1);
    alarm[6] = 20;
}

EVENT(obj_Hud_LiveComm, Alarm, 5)
{
    skeleton_animation_set_ext("grap_close", 1);
    alarm[7] = 20;
}

EVENT(obj_Hud_LiveComm, Alarm, 6) { skeleton_animation_set_ext("grap_open_idle", 1); }

EVENT(obj_Hud_LiveComm, Alarm, 7) { skeleton_animation_set_ext("grap_close_idle", 1); }

// The line clock: during a pause the line on show stays; an empty queue closes the panel.
EVENT(obj_Hud_LiveComm, Alarm, 10)
{
    if (global.PAUSED) {
        alarm[10] = alarm_step;
    } else if (ds_queue_empty(text_data)) {
        alarm[1] = 1;
        DISPLAY_ON = 0;
    } else {
        display_text = ds_queue_dequeue(text_data);
        display_head = ds_queue_dequeue(head_data);
        skeleton_attachment_set("Head", "Head_" + string(display_head));
        alarm[10] = alarm_step;
    }
}

EVENT(obj_Hud_LiveComm, Alarm, 11) { skeleton_attachment_set("Life", "Life_" + string(lives)); }

// The skeleton stands still during a pause.
EVENT(obj_Hud_LiveComm, Step) { image_speed = global.PAUSED ? 0 : 1; }

EVENT(obj_Hud_LiveComm, Draw_GUI)
{
    if (global.RECORD_VIDEO) return;
    draw_self();
    if (DISPLAY_ON) {
        draw_set_font(text_font);
        draw_set_colour(fnt_col_green);
        draw_text_ext(dialogue_x, dialogue_y, display_text, t_Sep, t_wid);
    }
}

// Drawn in the GUI layer only.
EVENT(obj_Hud_LiveComm, Draw) {}

EVENT(obj_Hud_LiveComm, Destroy)
{
    ds_queue_destroy(text_data);
    ds_queue_destroy(head_data);
}

// A room change removes it without its Destroy: what it owns goes here, once.
EVENT(obj_Hud_LiveComm, Room_End)
{
    text_data = owned::FreeQueue(text_data);
    head_data = owned::FreeQueue(head_data);
}
