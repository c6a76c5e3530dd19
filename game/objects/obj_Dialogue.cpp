// The conversation box: a dialogue timeline's node fills its queues, its lines are spoken one by one in a
// large bubble between two portraits, then the answers and "Goodbye" are offered to the mouse.
#include "game/kit/Kit.h"

// Alarm 1 starts the timeline at data_pointer, and alarm 0 then takes one queued line at a time
// into display_text. When the queue is empty, alarm 0 either turns on the answers or, if there are
// none, goes back to position 1. Draw_GUI draws the current state and records the button
// positions, which Step compares with the mouse. A chosen answer supplies the next data_pointer
// and sets alarm 1 again, while the goodbye leads through alarm 3 to the hub.
VARIABLES(BUTTONS_ON, DISPLAY_OPTIONS, GOODBYE, IS_VEXA, alarm_step, current_answer, current_dialogue,
          current_vexa, data_pointer, dialogue_object, display_text, hit_box_gb_x, hit_box_gb_y, hit_box_x,
          hit_box_y, pointer_answer, spr_height_goodbye, spr_height_speech, spr_width_goodbye, spr_width_speech,
          window_height, window_width);

EVENT(obj_Dialogue, Create)
{
    data_pointer = 1;
    display_text = "";
    // These work in pairs: each line has its speaker flag in current_vexa, and each answer has its
    // target at the same index in pointer_answer. Both halves must be filled together or they
    // drift apart.
    current_dialogue = ds_queue_create();
    current_vexa = ds_queue_create();
    current_answer = ds_list_create();
    pointer_answer = ds_list_create();
    alarm_step = 34;
    timeline_index = noone;
    DISPLAY_OPTIONS = 0;
    IS_VEXA = 0;
    GOODBYE = 0;
    // The one-step delay lets timeline_index be set after creation.
    alarm[1] = 1;
    spr_width_goodbye = sprite_get_width(spr_Goodbye);
    spr_height_goodbye = sprite_get_height(spr_Goodbye);
    spr_width_speech = sprite_get_width(spr_SpeechBubble);
    spr_height_speech = sprite_get_height(spr_SpeechBubble);
    BUTTONS_ON = 0;
    for (Value i = 0; i < 4; i += 1) {
        hit_box_x[i] = -1;
        hit_box_y[i] = -1;
    }
    hit_box_gb_x = 0;
    hit_box_gb_y = 0;
    global.dialogue_object = id;
}

EVENT(obj_Dialogue, Destroy) { global.dialogue_object = noone; }

EVENT(obj_Dialogue, Alarm, 1)
{
    show_debug_message("Retreving dialogue data.");
    // Without a timeline the alarm is not set again here, but a click runs alarm 0, which finds
    // both containers empty and sets this alarm once more.
    if (timeline_index == noone) return;
    timeline_position = data_pointer;
    timeline_running = 1;
    DISPLAY_OPTIONS = 0;
    // Waiting a step gives the timeline time to run the moment at data_pointer before the queue is
    // read.
    alarm[0] = 1;
}

EVENT(obj_Dialogue, Alarm, 0)
{
    show_debug_message("Advancing dialogue.");
    if (!ds_queue_empty(current_dialogue)) {
        display_text = ds_queue_dequeue(current_dialogue);
        IS_VEXA = ds_queue_dequeue(current_vexa);
        alarm[0] = alarm_step;
        return;
    }
    // The empty text also hides the large bubble in Draw_GUI.
    display_text = "";
    if (ds_list_empty(current_answer)) {
        data_pointer = 1;
        alarm[1] = 1;
    } else {
        DISPLAY_OPTIONS = 1;
    }
}

EVENT(obj_Dialogue, Alarm, 2) {}

EVENT(obj_Dialogue, Alarm, 3) { room_goto(rm_Hub); }

EVENT(obj_Dialogue, Step)
{
    // This is true for as long as the button is held, so holding it down moves on a line every
    // step. After the goodbye, input is ignored.
    if (!device_mouse_check_button(0, mb_left) || GOODBYE > 0.5) return;
    // Until the answers are on offer and have been drawn, a click only brings alarm 0 forward: it
    // skips the rest of the current line's 34 steps.
    if (floor(DISPLAY_OPTIONS) < 1 || floor(BUTTONS_ON) < 1) {
        alarm[0] = 1;
        return;
    }
    Value mx = device_mouse_raw_x(0);
    Value my = device_mouse_raw_y(0);
    show_debug_message("***** Mouse pressed at x: " + string(mx) + " y: " + string(my));
    if (hit_box_gb_x < mx && mx < hit_box_gb_x + spr_width_goodbye && hit_box_gb_y < my &&
        my < hit_box_gb_y + spr_height_goodbye) {
        // The farewell stays up for 30 steps before the room changes.
        alarm[3] = 30;
        GOODBYE = 1;
        DISPLAY_OPTIONS = 0;
        IS_VEXA = 1;
        display_text = "Goodbye.";
    }
    // This loop also runs after a goodbye click, but the goodbye button ends where the answer band
    // begins and the comparisons are strict, so one click cannot hit both.
    for (Value c = 0; c < ds_list_size(current_answer); c += 1) {
        show_debug_message("Checking mx: " + string(mx) + " between >x: " + string(hit_box_x[c]) +
                           " <x: " + string(hit_box_x[c] + spr_width_speech));
        if (!(hit_box_x[c] < mx && mx < hit_box_x[c] + spr_width_speech)) continue;
        show_debug_message("Checking my: " + string(my) + " between >y: " + string(hit_box_y[c]) +
                           " <y: " + string(hit_box_y[c] + spr_height_speech));
        if (hit_box_y[c] < my && my < hit_box_y[c] + spr_height_speech) {
            show_debug_message("Button clicked: " + string(c));
            // The target becomes the timeline position that alarm 1 starts from on the next step.
            data_pointer = ds_list_find_value(pointer_answer, c);
            DISPLAY_OPTIONS = 0;
            alarm[1] = 1;
            break;
        }
    }
}

EVENT(obj_Dialogue, Draw_GUI)
{
    Value w = global.window_width;
    Value h = global.window_height;
    draw_sprite(spr_Dialogue_Vexa, 0, 100, h - 50);
    draw_sprite(spr_Dialogue_Other, 0, w - 229, h - 50);
    if (timeline_index == noone) return;
    if (DISPLAY_OPTIONS > 0.5) {
        draw_set_font(fnt_Brief);
        draw_set_colour(make_colour_rgb(0, 128, 0));
        Value sep = string_height("G");
        Value n = ds_list_size(current_answer);
        // Two answers share a row, so an odd count is rounded up. With 3 answers, a window height
        // of 720 and bubbles 100 high, there are 2 rows and the band starts at 520.
        Value rows = floor((n + 1) / 2);
        Value band = h - rows * spr_height_speech;
        for (Value i = 0; i < 4; i += 1) {
            hit_box_x[i] = -1;
            hit_box_y[i] = -1;
        }
        hit_box_gb_x = w - spr_width_goodbye;
        hit_box_gb_y = band - spr_height_goodbye;
        draw_sprite(spr_Goodbye, 0, hit_box_gb_x, hit_box_gb_y);
        for (Value f = 0; f < n; f += 1) {
            // Even answers go in the right column and odd ones at the left edge.
            Value bx = (f - 2 * floor(f / 2)) == 0 ? Value(spr_width_speech) : Value(0);
            // Answers 0 and 1 on the band's top row, 2 and 3 on the row below it.
            Value by = band + floor(f / 2) * spr_height_speech;
            hit_box_x[f] = bx;
            hit_box_y[f] = by;
            draw_sprite(spr_SpeechBubble, 0, bx, by);
            draw_text_ext(bx + 16, by + 10, ds_list_find_value(current_answer, f), sep, 0.8 * spr_width_speech);
        }
        // Set only after the boxes are recorded, so Step never tests a click against positions
        // that have not been laid out.
        BUTTONS_ON = 1;
        return;
    }
    if (is_string(display_text) && display_text == "") return;
    Value top = h - sprite_get_height(spr_SpeechLarge);
    if (IS_VEXA > 0.5) {
        draw_set_colour(make_colour_rgb(0, 128, 0));
        // A negative scale mirrors the bubble around the window's centre, which tells the two
        // speakers apart along with the text colour.
        image_xscale = -1;
    } else {
        draw_set_colour(make_colour_rgb(0, 0, 255));
        image_xscale = 1;
    }
    draw_sprite_ext(spr_SpeechLarge, 0, 0.5 * w, top, image_xscale, 1, 0, c_white, 1);
    draw_set_font(fnt_Brief);
    Value sep = string_height("G");
    draw_text_ext(32, top + 32, display_text, sep, 0.8 * w);
    BUTTONS_ON = 0;
}

EVENT(obj_Dialogue, KeyPress, vk_escape) { action_another_room(FrontEnd); }
