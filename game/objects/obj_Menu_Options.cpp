// The front end's options: full screen, control scheme, camera shake, mouse restriction and rumble, each
// switched at once and written to the settings file on the way out.
#include "game/kit/Kit.h"
#include "game/objects/MenuLabels.h"

VARIABLES(AM_ON, CAN_GAMEPAD, CAN_SHAKE_ON, FULLSCREEN, GAMEPAD_CONTROLS, HAD_GAMEPAD, MOUSE_CONTROLS,
          RESTRICT_MOUSE_POS, RUMBLE_ON, back_num, cam_shake_text, commas, control_text, fullscreen_text, parent,
          restrict_text, rumble_text, text_from);
SCRIPTS(set_cursor, settings_ini_save);

FILE_LOCAL_BEGIN

kit::Value OnOff(const kit::Value& flag) { return flag > 0.5 ? kit::Value("ON") : kit::Value("OFF"); }
kit::Value Switched(const kit::Value& flag) { return flag > 0.5 ? 0 : 1; }
// The label of an entry as the file gives it, as text; a file too short for the entry (or missing, whose
// placeholder entry is the number 0) gives an empty label rather than a read past the list's end.
kit::Value Label(int entry)
{
    using namespace kit::vars;
    while (array_length_1d(commas) <= entry) commas[array_length_1d(commas)] = "";
    return string(commas[entry]);
}
kit::Value Scheme() { return global.GAMEPAD_CONTROLS > 0.5 ? kit::Value("GAMEPAD") : kit::Value("MOUSE/KEYBOARD"); }

FILE_LOCAL_END;

EVENT(obj_Menu_Options, Create)
{
    event_inherited();
    back_num = 5;
}

EVENT(obj_Menu_Options, User, 15)
{
    text_from = "options";
    menu_labels::Give({"Fullscreen: ", "Controls: ", "Camera shake: ", "Keep mouse in window: ", "Rumble: ", "Save and back"});
    event_inherited();
    fullscreen_text = Label(0);
    commas[0] = fullscreen_text + OnOff(global.FULLSCREEN);
    control_text = Label(1);
    commas[1] = control_text + Scheme();
    cam_shake_text = Label(2);
    commas[2] = cam_shake_text + OnOff(global.CAN_SHAKE_ON);
    restrict_text = Label(3);
    commas[3] = restrict_text + OnOff(global.RESTRICT_MOUSE_POS);
    rumble_text = Label(4);
    commas[4] = rumble_text + OnOff(global.RUMBLE_ON);
}

EVENT(obj_Menu_Options, User, 0)
{
    global.FULLSCREEN = Switched(global.FULLSCREEN);
    window_set_fullscreen(global.FULLSCREEN > 0.5);
    commas[0] = fullscreen_text + OnOff(global.FULLSCREEN);
}

EVENT(obj_Menu_Options, User, 1)
{
    if (global.CAN_GAMEPAD > 0.5) global.GAMEPAD_CONTROLS = Switched(global.GAMEPAD_CONTROLS);
    if (global.GAMEPAD_CONTROLS > 0.5) {
        global.MOUSE_CONTROLS = 0;
        commas[1] = control_text + "GAMEPAD";
    } else {
        global.MOUSE_CONTROLS = 1;
        commas[1] = control_text + "MOUSE/KEYBOARD";
        of(obj_ControlPanel)[HAD_GAMEPAD] = 0;
    }
    set_cursor();
}

EVENT(obj_Menu_Options, User, 2)
{
    global.CAN_SHAKE_ON = Switched(global.CAN_SHAKE_ON);
    commas[2] = cam_shake_text + OnOff(global.CAN_SHAKE_ON);
}

EVENT(obj_Menu_Options, User, 3)
{
    global.RESTRICT_MOUSE_POS = Switched(global.RESTRICT_MOUSE_POS);
    commas[3] = restrict_text + OnOff(global.RESTRICT_MOUSE_POS);
}

EVENT(obj_Menu_Options, User, 4)
{
    global.RUMBLE_ON = Switched(global.RUMBLE_ON);
    commas[4] = rumble_text + OnOff(global.RUMBLE_ON);
}

EVENT(obj_Menu_Options, User, 5)
{
    settings_ini_save();
    if (instance_exists(parent)) of(parent)[AM_ON] = 1;
    instance_destroy();
}
