// The message handler: posted messages wait in a priority queue and open one box at a time, only while the
// screen is clear.
#include "game/kit/Kit.h"

VARIABLES(message_Queue, message_text, msg_Handler, msg_Start, msg_ptr, new_message, pID, screen_clear, window_height,
          window_width);

EVENT(obj_Message_Handler, Create)
{
    global.msg_Handler = id;
    message_Queue = ds_priority_create();
    screen_clear = 0;
    msg_ptr = 0;
}

EVENT(obj_Message_Handler, Destroy) { ds_priority_destroy(message_Queue); }

EVENT(obj_Message_Handler, Step)
{
    if (!(ds_exists(message_Queue, ds_type_priority) && screen_clear == 1 && !ds_priority_empty(message_Queue))) return;
    Value record = ds_priority_delete_min(message_Queue);
    if (record[0] != "CLICKCLOSE") return;
    new_message = instance_create(global.window_width / 2, global.window_height / 2, obj_Msg_Click_Close);
    of(new_message)[pID] = id;
    for (msg_Start = 1; msg_Start < array_length_1d(record); msg_Start += 1)
        of(new_message)[message_text][msg_Start - 1] = Value(record[msg_Start]);
    screen_clear = 0;
    show_debug_message("Message created: " + string(record[1]));
}

EVENT(obj_Message_Handler, Room_End) { screen_clear = 0; }
