// A capital ship's health: takes the damage its hit points hand in, sends a radio line at each threshold
// it falls to and fails the mission three seconds after the ship has gone through zero.
#include "game/kit/Kit.h"

VARIABLES(MESSAGE_ON, head_data, message, message_count, message_ptr, message_step, msg_txt, my_damage, my_health,
          player_lost, text_data);

EVENT(obj_Cap_Ship_Control, Create)
{
    my_health = 300;
    my_damage = 0;
    msg_txt = "";
    message_count = 190;
    message_step = 40;
    message_ptr = 0;
    message[0] = "They just bounced an asteroid off us. We have a dent!";
    message[1] = "Another asteroid, this one breached the hull";
    message[2] = "Damn it, we've taken a critical hit";
    message[3] = "They're pounding us. We're dying over here";
    message[4] = "Systems failing. Power core critical. One more and we're sunk";
    message[5] = "AAARRRGGHHHH!!!!! You Suck";
    message[6] = "";
    message[7] = "";
    MESSAGE_ON = 1;
}

EVENT(obj_Cap_Ship_Control, Step)
{
    if (MESSAGE_ON) {
        if (my_damage > 0) {
            my_health -= my_damage;
            my_damage = 0;
        }
        if (my_health == 0) alarm[0] = room_speed * 3;
    }
    if (MESSAGE_ON && my_health <= message_count) {
        msg_txt = message[message_ptr];
        WITH(obj_Hud_LiveComm) {
            ds_queue_enqueue(text_data, other.msg_txt);
            ds_queue_enqueue(head_data, "Marine");
            alarm[0] = 1;
        }
        message_ptr += 1;
        if (message_ptr >= 7) message_ptr = 7;
        message_count -= message_step;
    }
}

EVENT(obj_Cap_Ship_Control, Alarm, 0)
{
    WITH(obj_Objective_Controller) { player_lost = 1; }
}
