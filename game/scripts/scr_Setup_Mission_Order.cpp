// Reads "VexaMissionKey.txt" into the list of mission keys, one line an entry.
#include "game/kit/Kit.h"

VARIABLES(file, mission_Keys);

SCRIPT(scr_Setup_Mission_Order)
{
    global.mission_Keys = ds_list_create();
    Value file_name = working_directory + "VexaMissionKey.txt";
    if (!file_exists(file_name)) {
        show_debug_message("ERROR - VexaMissionKey.txt could not be found");
        return;
    }
    Value file = file_text_open_read(file_name);
    while (!file_text_eof(file)) {
        ds_list_add(global.mission_Keys, file_text_read_string(file));
        file_text_readln(file);
    }
    file_text_close(file);
}
