// Builds the briefing maps (texts, backgrounds, objective) from the tagged lines of "VexaBrief.txt".
#include "game/kit/Kit.h"

// Sorts each line by its first character into the record being gathered, and files that record in
// three maps under one shared key when an "@" line closes it. Lines with any other first
// character, blank ones included, are passed over.
VARIABLES(file, first_Char, mission_Briefing_BG, mission_Briefing_Info, mission_Objective_Map, new_Line,
          text_Line);

SCRIPT(scr_Setup_Mission_Info)
{
    // The maps exist before the file is looked for, so a missing file leaves them empty.
    global.mission_Briefing_Info = ds_map_create();
    global.mission_Briefing_BG = ds_map_create();
    global.mission_Objective_Map = ds_map_create();
    Value file_name = working_directory + "VexaBrief.txt";
    if (!file_exists(file_name)) {
        show_debug_message("ERROR - VexaBrief.txt could not be found");
        return;
    }
    Value file = file_text_open_read(file_name);
    Value text_count = 0, bg_count = 0, objective = 0;
    Value key, text, bg; // undefined until the first "@" line resets them
    while (!file_text_eof(file)) {
        text_Line = file_text_read_string(file);
        first_Char = string_char_at(text_Line, 1);
        new_Line = string_delete(text_Line, 1, 1);
        if (first_Char == "@") {
            // The gathered values are stored before the reset below, so "@" must come after the
            // record's other lines, whose kinds may be mixed in any order.
            ds_map_add(global.mission_Briefing_Info, key, text);
            ds_map_add(global.mission_Briefing_BG, key, bg);
            ds_map_add(global.mission_Objective_Map, key, objective);
            key = 0, text = 0, bg = 0, objective = 0, text_count = 0, bg_count = 0;
        }
        // Only the digits count: "&Goal 12" gives 12.
        if (first_Char == "&") objective = real(string_digits(new_Line));
        if (first_Char == "*") key = new_Line;
        if (first_Char == "$") {
            text[text_count] = new_Line;
            text_count += 1;
        }
        if (first_Char == "#") {
            show_debug_message("adding bg number - " + new_Line);
            bg[bg_count] = real(string_digits(new_Line));
            bg_count += 1;
        }
        file_text_readln(file);
    }
    file_text_close(file);
}
