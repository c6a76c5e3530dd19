// The activated in-mission tutorial message: a trigger (alarm 10 or 9) brings it up delay_time steps later,
// pausing the game until Space or the pad's A button dismisses it.
#include "game/kit/Kit.h"
#include "game/objects/InMissionTutorial.h"
#include "game/objects/OwnedHandles.h"

VARIABLES(AM_ON, CAN_TRIGGER, DONE, DRAW_CIRCLE, IM_TUT_LEVEL, MESSAGE_SET, MESSAGE_TOP, MSG_ON, PMENU, TUT_LEVEL,
          delay_time, g_player_id, special, target, target_obj, tut_file, tut_level_num);
SCRIPTS(game_pause);

FILE_LOCAL_BEGIN

// Alarms 10 and 9 alike: the showing asked for, the switch-offs at once.
void Triggered()
{
    if (DONE > 0.5) return;
    show_debug_message("########################################## Tutorial hit.");
    if (target_obj == noone) {
        target_obj = global.g_player_id;
        DRAW_CIRCLE = 0;
    }
    alarm[1] = delay_time;
    im_tutorial::SwitchOff();
}

FILE_LOCAL_END;

EVENT(obj_IM_Tutorial_Activated, Create)
{
    CAN_TRIGGER = 1;
    DONE = 0;
    im_tutorial::BoxStart();
    target = ds_queue_create();
    special = 0;
    MESSAGE_SET = 0;
    MESSAGE_TOP = 0;
    AM_ON = 0;
    alarm[0] = room_speed * 2;
    delay_time = room_speed * 1;
    tut_file = "im_tut_1_1_1";
}

// Its target list is freed when it goes, and when its room ends (a room change removes it without its
// Destroy).
EVENT(obj_IM_Tutorial_Activated, Destroy) { target = owned::FreeQueue(target); }
EVENT(obj_IM_Tutorial_Activated, Room_End) { target = owned::FreeQueue(target); }

EVENT(obj_IM_Tutorial_Activated, Alarm, 0)
{
    if (DONE == 0) AM_ON = 1;
}

// What it points at is done already by the time it would come up (the barricade broken while the last
// target fell, say): it does not come up.
EVENT(obj_IM_Tutorial_Activated, Alarm, 1)
{
    if (im_tutorial::TargetDone()) return;
    MSG_ON = 1;
    game_pause(1);
}

EVENT(obj_IM_Tutorial_Activated, Alarm, 9) { Triggered(); }
EVENT(obj_IM_Tutorial_Activated, Alarm, 10) { Triggered(); }

EVENT(obj_IM_Tutorial_Activated, Room_Start)
{
    if (global.TUT_LEVEL > 0.5 && !(global.IM_TUT_LEVEL[global.tut_level_num] > 0.5)) DONE = 1;
    im_tutorial::ReadTexts();
}

EVENT(obj_IM_Tutorial_Activated, Step) { im_tutorial::Dismissal(); }

EVENT(obj_IM_Tutorial_Activated, User, 0)
{
    if (!(MSG_ON > 0.5)) return;
    MSG_ON = 0;
    global.PMENU = 0;
    game_pause(0);
}

EVENT(obj_IM_Tutorial_Activated, Draw) {}

EVENT(obj_IM_Tutorial_Activated, Draw_GUI) { im_tutorial::DrawMessage(); }
