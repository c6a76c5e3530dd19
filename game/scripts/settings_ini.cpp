// The settings file: window mode, languages, controls, camera and whether the Mars campaign is open.
#include "game/kit/Kit.h"
#include "game/scripts/DamagedIni.h"

VARIABLES(CAN_MARS, CAN_SHAKE_ON, FULLSCREEN, GAMEPAD_CONTROLS, LANG, LANGUAGE_SET, RESTRICT_MOUSE_POS,
          RUMBLE_ON, USE_GAMEPAD, file, lang_list);

FILE_LOCAL_BEGIN
// A switch of the file: 0 or 1. A missing key keeps what the game holds (the start-up's value); so does a
// damaged value ("nan", -1, 7), which is said, the file kept aside before its next write, so that a
// damaged file never turns into placeholder values that the next save keeps unsaid.
Value Switch(const char* section, const char* key, const Value& current, damaged_ini::Found* found)
{
    return damaged_ini::Checked(section, key, current, {0, 1}, found);
}
FILE_LOCAL_END;

SCRIPT(settings_ini_load)
{
    file = working_directory + "settings/cv_settings.ini";
    if (!file_exists(file)) {
        show_debug_message("Failed to load ini file.");
        return;
    }
    ini_open(file);
    damaged_ini::Found found;
    global.FULLSCREEN = Switch("settings", "fullscreen", global.FULLSCREEN, &found);
    for (Value i = 0; i < 9; i += 1) {
        // A missing or empty name keeps the start-up's language of that place.
        Value language = ini_read_string("language", "lang_" + string(i), "");
        if (string_length(language) > 0) global.lang_list[i] = language;
    }
    global.LANGUAGE_SET = Switch("language", "lang_set", global.LANGUAGE_SET, &found);
    global.LANG = ini_read_string("language", "lang", "EN");
    global.USE_GAMEPAD = Switch("controls", "use_gamepad", global.USE_GAMEPAD, &found);
    global.CAN_SHAKE_ON = Switch("camera", "cam shake", global.CAN_SHAKE_ON, &found);
    global.RUMBLE_ON = Switch("controls", "rumble", global.RUMBLE_ON, &found);
    global.RESTRICT_MOUSE_POS = Switch("controls", "restrict", global.RESTRICT_MOUSE_POS, &found);
    global.CAN_MARS = Switch("campaign", "icanhazmars", global.CAN_MARS, &found);
    global.LANG = "EN";
    ini_close();
    damaged_ini::Say(file, "The settings file", found, "Those settings keep the game's own values.");
}

SCRIPT(settings_ini_save)
{
    file = working_directory + "settings/cv_settings.ini";
    damaged_ini::KeepBeforeWrite(file);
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
