// Builds the briefing-text map from "VexaBrief.txt" in its record layout: records between "*" lines, the
// first line of each its key.
#include "game/kit/Kit.h"

// Walks the file with a few flags that say whether the next line is a key or body text, and stores
// a record when the "*" line after it arrives, so the last record needs a closing "*" too.
VARIABLES(file, mission_Briefing_Info, text_Line);

SCRIPT(scr_RED_Mission_Briefing_Text)
{
    global.mission_Briefing_Info = ds_map_create();
    Value file_name = working_directory + "\\VexaBrief.txt";
    if (!file_exists(file_name)) {
        show_debug_message("ERROR - VexaBrief.txt could not be found");
        return;
    }
    Value file = file_text_open_read(file_name);
    Value started = 0, key_expected = 0, in_body = 0, text_count = 0;
    Value key, text;
    while (!file_text_eof(file)) {
        text_Line = file_text_read_string(file);
        if (text_Line == "*") {
            // The first "*" has no record before it and only starts the reading. For "*", "M1",
            // "Hello", "World", "*", the second "*" stores Hello and World under M1.
            if (started) ds_map_add(global.mission_Briefing_Info, key, text);
            else started = 1;
            key_expected = 1, in_body = 0, text_count = 0, text = 0;
        }
        if (key_expected == 1 && text_Line != "*") {
            key = text_Line, key_expected = 0, in_body = 1;
        } else if (in_body == 1 && text_Line != "*") {
            text[text_count] = text_Line;
            text_count += 1;
        }
        file_text_readln(file);
    }
    file_text_close(file);
}
