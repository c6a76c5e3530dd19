// The hub computer's input: pad and keyboard step through the four menu entries, a press picks a room
// hotspot or a menu row, and the confirm leaves for the destination one step later.
#include "game/kit/Kit.h"

// Step changes selected and arms the alarms; alarm 0 turns the new choice into target_room, and
// alarm 1 goes there. The pad and keyboard branches share pad_delay: each acts only while it is 0,
// and a move reloads it from pad_count. With both control flags on, both branches count it down in
// the same step. Mouse presses ignore the delay.
VARIABLES(CAN_MOVE, GAMEPAD_CONTROLS, MOBILE_CONTROLS, MOUSE_CONTROLS, but_lx, but_ly, but_rx, but_ry, but_x,
          but_y, current_Done, menu_list, num_Story, ok_x, ok_y, pad_count, pad_delay, selected, target_room);

FILE_LOCAL_BEGIN

// The story's current mission is finished; with no story to continue (below 0) there is none.
bool StoryDone()
{
    Value s = global.num_Story;
    return s >= 0 && s < array_length_1d(global.current_Done) && global.current_Done[s] > 0.5;
}

FILE_LOCAL_END;

EVENT(obj_Hub_PC, Step)
{
    Value length = array_length_1d(menu_list);
    auto next = [&] {
        selected += 1;
        if (selected > length - 1) selected = 0;
        pad_delay = pad_count;
        alarm[0] = 1;
    };
    auto previous = [&] {
        selected -= 1;
        if (selected < 0) selected = length - 1;
        pad_delay = pad_count;
        alarm[0] = 1;
    };
    // The floor keeps pad_delay at exactly 0, the value both branches test for; below 0 neither
    // would act.
    auto countDown = [&] {
        pad_delay -= 1;
        if (pad_delay < 0) pad_delay = 0;
    };
    if (global.GAMEPAD_CONTROLS > 0.5) {
        if (pad_delay == 0) {
            if (gamepad_button_check(0, gp_padd)) next();
            if (gamepad_button_check(0, gp_padu)) previous();
            if (gamepad_button_check(0, gp_face1)) {
                alarm[1] = 1;
                pad_delay = pad_count;
            }
        }
        countDown();
    }
    if (global.MOUSE_CONTROLS > 0.5) {
        if (pad_delay == 0) {
            if (keyboard_check_pressed(vk_down)) next();
            if (keyboard_check_pressed(vk_up)) previous();
            if (keyboard_check_pressed(vk_enter)) alarm[1] = 1;
        }
        countDown();
    }
    bool pressed = mouse_check_button_pressed(mb_left) > 0.5;
    if ((global.MOBILE_CONTROLS > 0.5 || global.MOUSE_CONTROLS > 0.5) && pressed) {
        Value hit = -1;
        for (Value i = 0; i <= 5; i += 1)
            if (point_in_circle(mouse_x, mouse_y, but_x[i], but_y[i], 32)) hit = i;
        // A press outside the six circles stores -1, for which alarm 0 keeps target_room, so a
        // press on OK alone still confirms the earlier destination.
        selected = hit;
        alarm[0] = 1;
        if (point_in_rectangle(mouse_x, mouse_y, ok_x, ok_y, ok_x + 92, ok_y + 64)) alarm[1] = 1;
    }
    if (global.MOUSE_CONTROLS > 0.5 && pressed) {
        // This test runs second so that a menu row can replace the -1 just stored; -4 means no row
        // was hit and leaves selected alone.
        Value hit = -4;
        for (Value i = 0; i < array_length_1d(but_lx); i += 1)
            if (point_in_rectangle(mouse_x, mouse_y, but_lx[i], but_ly[i], but_rx[i], but_ry[i])) hit = i;
        if (hit != -4) selected = hit;
    }
}

EVENT(obj_Hub_PC, Alarm, 1)
{
    if (selected == 0 && StoryDone()) return;
    // Entries without a room hold -4, so confirming them stays here.
    if (target_room > 0.5) room_goto(target_room);
}

EVENT(obj_Hub_PC, Alarm, 2) { CAN_MOVE = 1; }
