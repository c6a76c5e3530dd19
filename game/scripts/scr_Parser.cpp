// Reads "Vexa_Test.txt" into the calling instance's list, echoing each line on the console.
#include "game/kit/Kit.h"

// Copies the file line by line into a list that is created before the file is looked for, so a
// missing file leaves it empty.
VARIABLES(file, point, test_Data);

SCRIPT(scr_Parser)
{
    test_Data = ds_list_create();
    point = 0;
    Value file_name = working_directory + "\\Vexa_Test.txt";
    if (!file_exists(file_name)) {
        show_debug_message("ERROR - Vexa_Test.txt could not be found");
        return;
    }
    Value file = file_text_open_read(file_name);
    while (!file_text_eof(file)) {
        Value line = file_text_read_string(file);
        ds_list_add(test_Data, line);
        show_debug_message("Added line - " + line);
        show_debug_message("First character - " + string_char_at(line, 1));
        // Reading the string stops at the line's end; this moves on to the next line.
        file_text_readln(file);
    }
    file_text_close(file);
}
