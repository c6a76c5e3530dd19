// The plain in-mission tutorial message: touched by the ship while switched on, it pauses the game and
// shows its text until Space or the pad's A button dismisses it.
#include "game/kit/Kit.h"
#include "game/objects/InMissionTutorial.h"
#include "game/objects/OwnedHandles.h"

#include <cmath>

VARIABLES(AM_ON, CAN_TRIGGER, DRAW_CIRCLE, IM_TUT_LEVEL, MESSAGE_SET, MESSAGE_TOP, MSG_ON, PMENU, P_ROCKET_ON,
          TARGET_ONLY, TUT_LEVEL, g_player_id, special, target, target_obj, tut_file, tut_level_num);
SCRIPTS(game_pause);

EVENT(obj_IM_Tutorial_Msg, Create)
{
    TARGET_ONLY = 0;
    CAN_TRIGGER = 1;
    im_tutorial::BoxStart();
    target = ds_queue_create();
    special = 0;
    MESSAGE_SET = 0;
    MESSAGE_TOP = 0;
    AM_ON = 0;
    alarm[0] = room_speed * 1;
    tut_file = "im_tut_1_1_1";
}

// Its target list is freed when it goes, and when its room ends (a room change removes it without its
// Destroy).
EVENT(obj_IM_Tutorial_Msg, Destroy) { target = owned::FreeQueue(target); }
EVENT(obj_IM_Tutorial_Msg, Room_End) { target = owned::FreeQueue(target); }

EVENT(obj_IM_Tutorial_Msg, Alarm, 0) { AM_ON = 1; }
EVENT(obj_IM_Tutorial_Msg, Alarm, 9) { CAN_TRIGGER = 0; }
EVENT(obj_IM_Tutorial_Msg, Alarm, 10) { CAN_TRIGGER = 1; }

EVENT(obj_IM_Tutorial_Msg, Room_Start)
{
    if (global.TUT_LEVEL > 0.5 && !(global.IM_TUT_LEVEL[global.tut_level_num] > 0.5)) {
        if (std::trunc(Value(special).Real()) == 1) global.P_ROCKET_ON = 1;
        instance_destroy();
        return;
    }
    im_tutorial::ReadTexts();
}

EVENT(obj_IM_Tutorial_Msg, Collision_obj_Player, 0)
{
    if (TARGET_ONLY > 0.5 && !instance_exists(target_obj)) CAN_TRIGGER = 0;
    if (!(CAN_TRIGGER > 0.5)) return;
    // What it points at is done already (a barricade shot down from afar, say): it says nothing, but what its
    // showing would switch on or off still is.
    if (im_tutorial::TargetDone()) {
        CAN_TRIGGER = 0;
        if (std::trunc(Value(special).Real()) == 1) global.P_ROCKET_ON = 1;
        im_tutorial::SwitchOff();
        return;
    }
    show_debug_message("########################################## Tutorial hit.");
    if (target_obj == noone) {
        target_obj = global.g_player_id;
        DRAW_CIRCLE = 0;
    }
    game_pause(1);
    CAN_TRIGGER = 0;
    MSG_ON = 1;
    if (std::trunc(Value(special).Real()) == 1) global.P_ROCKET_ON = 1;
    im_tutorial::SwitchOff();
}

EVENT(obj_IM_Tutorial_Msg, Step) { im_tutorial::Dismissal(); }

EVENT(obj_IM_Tutorial_Msg, User, 0)
{
    if (!(MSG_ON > 0.5)) return;
    MSG_ON = 0;
    global.PMENU = 0;
    game_pause(0);
}

EVENT(obj_IM_Tutorial_Msg, Draw) {}

EVENT(obj_IM_Tutorial_Msg, Draw_GUI) { im_tutorial::DrawMessage(); }
