// Fills the calling instance's log texts [chapter][entry] from the comma-separated "VexaMissionLog.csv".
#include "game/kit/Characters.h"
#include "game/kit/Kit.h"

VARIABLES(file, menu_list, mission_desc, mission_title);

SCRIPT(load_mission_log_text)
{
    Value file_name = working_directory + "VexaMissionLog.csv";
    if (!file_exists(file_name)) return;
    Value file = file_text_open_read(file_name);
    Value comma; // where each field after the first starts; kept from line to line
    comma[3] = 0;
    while (!file_text_eof(file)) {
        Value line = file_text_read_string(file);
        file_text_readln(file);
        Value count = 0;
        // Every character but the last, in one walk (the line does not change inside the loop).
        Value length = string_length(line);
        kit::ForEachCharacter(line, [&](const Value& i, const Value& character) {
            if (i < length && character == ",") {
                comma[count] = i + 1;
                count += 1;
            }
        });
        Value chapter = real(string_char_at(line, 1));
        Value entry = real(string_char_at(line, comma[0]));
        menu_list[chapter][entry] = string_copy(line, comma[1], comma[2] - comma[1] - 1);
        mission_title[chapter][entry] = string_copy(line, comma[2], comma[3] - comma[2] - 1);
        mission_desc[chapter][entry] = string_copy(line, comma[3], string_length(line) - comma[3]);
    }
    file_text_close(file);
}
