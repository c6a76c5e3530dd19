// The settings file: window mode, languages, controls, camera and whether the Mars campaign is open.
#include "game/kit/Kit.h"

VARIABLES(CAN_MARS, CAN_SHAKE_ON, FULLSCREEN, GAMEPAD_CONTROLS, LANG, LANGUAGE_SET, RESTRICT_MOUSE_POS,
          RUMBLE_ON, USE_GAMEPAD, file, lang_list);

SCRIPT(settings_ini_load)
{
    file = working_directory + "settings/cv_settings.ini";
    if (!file_exists(file)) {
        show_debug_message("Failed to load ini file.");
        return;
    }
    ini_open(file);
    global.FULLSCREEN = ini_read_real("settings", "fullscreen", -1);
    for (Value i = 0; i < 9; i += 1) global.lang_list[i] = ini_read_string("language", "lang_" + string(i), "XX");
    global.LANGUAGE_SET = ini_read_real("language", "lang_set", -1);
    global.LANG = ini_read_string("language", "lang", "EN");
    global.USE_GAMEPAD = ini_read_real("controls", "use_gamepad", -1);
    global.CAN_SHAKE_ON = ini_read_real("camera", "cam shake", 1);
    global.RUMBLE_ON = ini_read_real("controls", "rumble", 1);
    global.RESTRICT_MOUSE_POS = ini_read_real("controls", "restrict", 1);
    global.CAN_MARS = ini_read_real("campaign", "icanhazmars", -1);
    global.LANG = "EN";
    ini_close();
}

SCRIPT(settings_ini_save)
{
    file = working_directory + "settings/cv_settings.ini";
    ini_open(file);
    ini_write_real("settings", "fullscreen", global.FULLSCREEN);
    for (Value i = 0; i < 9; i += 1) ini_write_string("language", "lang_" + string(i), global.lang_list[i]);
    ini_write_real("language", "lang_set", global.LANGUAGE_SET);
    ini_write_real("controls", "use_gamepad", global.GAMEPAD_CONTROLS);
    ini_write_string("language", "lang", global.LANG);
    ini_write_real("camera", "cam shake", global.CAN_SHAKE_ON);
    ini_write_real("controls", "rumble", global.RUMBLE_ON);
    ini_write_real("controls", "restrict", global.RESTRICT_MOUSE_POS);
    ini_write_real("campaign", "icanhazmars", global.CAN_MARS);
    ini_close();
}
