// The mission controller's Begin Step: a game pad lost in a mission pauses the game and tells the pause
// menu; outside missions a pulled pad falls back to the mouse and a pad at device 0 is taken up again.
#include "game/kit/Kit.h"

VARIABLES(CAN_GAMEPAD, ERROR, GAMEPAD, GAMEPAD_CONTROLS, HAD_GAMEPAD, IN_MISSION, MOBILE_CONTROLS,
          MOUSE_CONTROLS, PAD_FOUND, PAUSED, error_msg, g_pad_list, player_pad);
SCRIPTS(check_game_pad, set_cursor);

EVENT(obj_ControlPanel, Begin_Step)
{
    if (!global.MOBILE_CONTROLS && global.IN_MISSION && global.GAMEPAD_CONTROLS &&
        !gamepad_is_connected(global.GAMEPAD)) {
        global.PAUSED = 1;
        physics_pause_enable(global.PAUSED);
        WITH(obj_Pause_Menu) {
            self.ERROR = 1;
            error_msg = "Gamepad has become disconnected.";
        }
    }
    if (!global.MOBILE_CONTROLS && !global.IN_MISSION) {
        if (global.GAMEPAD_CONTROLS && !gamepad_is_connected(global.GAMEPAD)) {
            global.GAMEPAD_CONTROLS = 0;
            global.MOUSE_CONTROLS = 1;
            HAD_GAMEPAD = 1;
            PAD_FOUND = 0;
            set_cursor();
        } else if (!global.GAMEPAD_CONTROLS && !PAD_FOUND && gamepad_is_connected(0)) {
            Value n = gamepad_get_device_count();
            for (Value i = 0; i < n; i += 1) check_game_pad(i);
            player_pad = -1;
            if (Value(global.g_pad_list[0])) {
                player_pad = 0;
                PAD_FOUND = 1;
                global.CAN_GAMEPAD = 1;
                of(obj_Player_Info)[player_pad] = player_pad;
                global.GAMEPAD = player_pad;
                if (HAD_GAMEPAD) {
                    global.GAMEPAD_CONTROLS = 1;
                    global.MOUSE_CONTROLS = 0;
                }
                set_cursor();
            }
        }
    }
}
