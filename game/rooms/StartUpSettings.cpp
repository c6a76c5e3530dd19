// The start-up rooms' shared creation code: the settings at their defaults, the file over them, the window mode.
#include "game/rooms/StartUpSettings.h"

#include "game/kit/Kit.h"

VARIABLES(CAN_MARS, CAN_SHAKE_ON, FULLSCREEN, IS_XBOX, LANG, LANGUAGE_SET, RESTRICT_MOUSE_POS, RUMBLE_ON, STEAM_ON,
          USE_GAMEPAD, lang_list);
SCRIPTS(settings_ini_load);

namespace start_up {

void StartUpSettings()
{
    FILE_NAMES(global);
    global.FULLSCREEN = 0;
    global.USE_GAMEPAD = 0;
    global.CAN_MARS = 0;
    global.CAN_SHAKE_ON = 1;
    global.RESTRICT_MOUSE_POS = 1;
    global.RUMBLE_ON = 1;
    global.IS_XBOX = 0;
    if (os_type == 17) global.IS_XBOX = 1;
    if (os_type == 15) global.IS_XBOX = 1;
    global.LANGUAGE_SET = 0;
    global.LANG = "EN";
    global.lang_list[0] = "EN";
    global.lang_list[1] = "FR";
    global.lang_list[2] = "DH";
    global.lang_list[3] = "SP";
    global.lang_list[4] = "IT";
    for (Value i = 5; i <= 8; i += 1) global.lang_list[i] = "XX";
    settings_ini_load();
    window_set_fullscreen(global.FULLSCREEN > 0.5);
    global.STEAM_ON = 0;
}

} // namespace start_up
